// The group commands: "Check ALL these issues" of each group submenu. Each
// runs the group's checks on its own thread, polled by Timer4.
#include "commands/run_control.h"
#include "core/window1.h"
#include "framework/controls.h"

namespace {

// The steps of every group command; the five differ only in their thread.
bool StartGroupRun(Window1& w, fw::Thread& groupThread) {
  // No earlier run of any kind may write into the state prepared here, nor
  // store the group-end signal of its own checks.
  commands::StopEveryWorker(w);
  // Paging off, the page marker emptied.
  commands::StopPaging(w);

  Window1::workingtext.clear();
  Window1::CheckALLsubmenu.clear();
  Window1::singleMethodCalled = false;
  w.Timer4.SetEnabled(true);
  w.Timer3.SetEnabled(false);
  w.Timer2.SetEnabled(false);
  w.Timer1.SetEnabled(false);
  w.results.clear();
  w.resultsIndex = 0;
  w.marker->SetText(U"");
  w.outputtext->SetText(U"");
  w.outputtext->SetVisible(false);
  w.alltheoutputs->SetText(U"");
  w.TabPanel1->SetValue(0);
  w.TabPanel1->SetValue(1);
  commands::ShowEmptyStatusLine(w);
  Window1::workingtext = w.cleanthetext();
  w.Timer4.SetMode(fw::Timer::Mode::Multiple);
  groupThread.Stop();
  groupThread.Start();
  return true;
}

}  // namespace

bool Window1::_CheckAllParagraphAnalyze_Action() {
  return StartGroupRun(*this, ParagraphAnalyzeThread);
}

bool Window1::_CheckAllSentenceAnalyze_Action() {
  return StartGroupRun(*this, SentenceAnalyzeThread);
}

bool Window1::_CheckAllWordAnalyze_Action() { return StartGroupRun(*this, WordingAnalyzeThread); }

bool Window1::_CheckAllReferenceAnalyze_Action() {
  return StartGroupRun(*this, ReferenceAnalyzeThread);
}

bool Window1::_CheckAllTextualAnalyze_Action() {
  return StartGroupRun(*this, TextualAnalyzeThread);
}
