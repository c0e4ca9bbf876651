// What the commands that start, end or clear analysis work share.
#pragma once

#include <span>

#include "framework/text.h"

class Window1;

namespace commands {

// Stops every worker thread of the main window (the full run, the frequency
// report, the five group runs, the final report and the idle thread), so
// that no earlier run goes on writing into the state a new command prepares.
void StopEveryWorker(Window1& w);

// The analyzers of the full run (and of the single-page run), in the order
// its thread calls them.
using AnalyzerStep = void (Window1::*)();
std::span<const AnalyzerStep> FullRunOrder();

// The status line while an analyzer works.
fw::Text StatusLine(const fw::Text& displayName);

// Paging off while a command brings a new result: Previous and Next disabled
// and the page marker empty, so that neither names nor reaches a page that
// the output area does not show. The end of a paged run turns it on again.
void StopPaging(Window1& w);

// The status line of a run that is starting: shown, and empty until the
// run's timer writes the running analyzer into it.
void ShowEmptyStatusLine(Window1& w);

// The message shown after a run that produced pages.
const fw::Text& UsageMessage();

// The end of a paged run with at least one page: page 1 in the output area
// with its title in bold, paging enabled, the page marker, the usage message.
void ShowFirstPage(Window1& w);

}  // namespace commands
