// Placeholder until the loaders land.
#include "core/wordlists.h"

namespace wordlists {
fw::Text CAwords() { return {}; }
fw::Text thisexceptions() { return {}; }
fw::Text inclusiveTxt() { return {}; }
fw::Text LonelyTransitionals() { return {}; }
fw::Text FakeTransitionals() { return {}; }
QString ResourcesFolder() { return {}; }
void SetResourcesFolderForTests(const QString&) {}
void ResetForTests() {}
}  // namespace wordlists
