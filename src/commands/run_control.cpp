/*
 * Holds the steps that the run, clear and close commands share, so each command stops work and
 * resets the display in the same way. A new command stops every worker thread, disables paging and
 * shows an empty status line. When a paged run finishes, ShowFirstPage puts page 1 in the output
 * area, renders it, turns paging back on, writes the marker and shows the usage message, which is
 * built once and reused.
 */
#include "commands/run_control.h"

#include "core/window1.h"
#include "framework/controls.h"
#include "framework/dialogs.h"

namespace commands {

void StopEveryWorker(Window1& w) {
  w.ProgressThread.Stop();
  w.QFThread.Stop();
  w.ParagraphAnalyzeThread.Stop();
  w.SentenceAnalyzeThread.Stop();
  w.WordingAnalyzeThread.Stop();
  w.ReferenceAnalyzeThread.Stop();
  w.TextualAnalyzeThread.Stop();
  w.FinalDraftThread.Stop();
  w.SingleMethodThread.Stop();
}

fw::Text StatusLine(const fw::Text& displayName) {
  // Wraps the analyzer's name, so "Synthesis" gives "Processing Synthesis Please Wait...".
  return U"Processing " + displayName + U" Please Wait...";
}

void StopPaging(Window1& w) {
  w.NextButton->SetEnabled(false);
  w.PreviousBtn->SetEnabled(false);
  w.marker->SetText(U"");
}

void ShowEmptyStatusLine(Window1& w) {
  w.ProcessingText->SetText(U"");
  w.ProcessingText->SetVisible(true);
}

const fw::Text& UsageMessage() {
  // The lambda runs only on the first call; function-local static initialization in C++ happens
  // once, even across threads.
  static const fw::Text message = [] {
    const fw::Text& eol = fw::EndOfLine;
    fw::Text m;
    m += U"Use the Previous and Next buttons to see all identified writing issues." + eol + eol + eol;
    m += U"Please note that everyone's text document is likely to use special keys ";
    m += U"for characters such as apostrophes and quotation marks." + eol + eol;
    m += U"Quillora does its best to predict these variations; however, if the ";
    m += U"output sometimes reveals a string of very strange characters then it's ";
    m += U"simply because your system and Quillora are not quite 100% aligned." + eol + eol;
    m += U"For the most part, we have found these issues do not affect processing; ";
    m += U"however, please email us specifics if there's an issue that you feel needs ";
    m += U"our attention. " + eol;
    return m;
  }();
  return message;
}

void ShowFirstPage(Window1& w) {
  // Page 1 is shown, so the marker counts from it even if the writer paged
  // through the pages while the run was still adding them.
  w.resultsIndex = 0;
  // front() needs at least one page, so callers test that results is not empty before calling.
  w.outputtext->SetText(w.results.front());
  w.goresults();
  w.Bolding();
  w.PreviousBtn->SetEnabled(true);
  w.NextButton->SetEnabled(true);
  // The number of pages is read after the rendering, which yields.
  w.marker->SetText(fw::Str(w.resultsIndex + 1) + U"  of  " +
                    fw::Str(static_cast<int64_t>(w.results.size())));
  fw::MsgBox(UsageMessage());
}

}  // namespace commands
