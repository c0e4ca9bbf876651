// The five word lists installed in the Resources folder beside the folder of
// the executable. The first call of a loader reads its file and keeps the
// text; later calls return the kept text. A folder or file that cannot be
// opened gives the empty text for the rest of the program run.
#pragma once

#include <QString>

#include "framework/text.h"

namespace wordlists {

fw::Text CAwords();
fw::Text thisexceptions();
fw::Text inclusiveTxt();
fw::Text LonelyTransitionals();
fw::Text FakeTransitionals();

// The folder the loaders read from: by default the executable's folder's
// parent's "Resources" child.
QString ResourcesFolder();
// Tests: read from another folder and forget what was loaded.
void SetResourcesFolderForTests(const QString& folder);
void ResetForTests();

}  // namespace wordlists
