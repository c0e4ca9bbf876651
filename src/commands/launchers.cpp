// The launchers of the runs that Timer1 ends: the full run, the single-page
// run and the frequency report.
#include "commands/run_control.h"
#include "core/window1.h"
#include "framework/controls.h"

namespace {

// The common steps of a launch up to the restart of its thread: the run
// state is reset, paging stops until the run shows its first page, the
// Results page is brought forward with the status line, the text is prepared
// and Timer1 polls every second.
void PrepareTimer1Run(Window1& w) {
  // No earlier run of any kind may write into the state prepared here.
  commands::StopEveryWorker(w);
  // Paging off, the page marker emptied.
  commands::StopPaging(w);

  Window1::workingtext.clear();
  Window1::singleMethodCalled = false;
  w.Timer4.SetEnabled(false);
  w.Timer3.SetEnabled(false);
  w.Timer2.SetEnabled(false);
  w.Timer1.SetEnabled(true);
  w.results.clear();
  w.resultsIndex = 0;
  Window1::CheckALLsubmenu.clear();
  w.marker->SetText(U"");
  w.outputtext->SetText(U"");
  w.outputtext->SetVisible(false);
  w.alltheoutputs->SetText(U"");
  Window1::QFResultTxt.clear();
  Window1::ProcessEverythingTextResult.clear();
  w.TabPanel1->SetValue(0);
  w.TabPanel1->SetValue(1);
  commands::ShowEmptyStatusLine(w);
  Window1::workingtext = w.cleanthetext();
  w.Timer1.SetMode(fw::Timer::Mode::Multiple);
}

}  // namespace

void Window1::AllNoexplanations_Action() {
  PrepareTimer1Run(*this);
  ProgressThread.Stop();
  ProgressThread.Start();
}

bool Window1::_AnalyzeQuilloraFrequenciesQF_Action() {
  FrequencyBool = true;
  // Timer1 looks at the single-page flag first: one left by an unfinished
  // single-page run must not take this run's ending.
  singlePageProcessEB = false;
  PrepareTimer1Run(*this);
  QFThread.Stop();
  QFThread.Start();
  return true;
}

// A plain full run ends in the paged display, whatever an unfinished run
// left in the two ending flags.
bool Window1::_ProcessAllIssues_Action() {
  singlePageProcessEB = false;
  FrequencyBool = false;
  outputtext->SetText(U"");
  AllNoexplanations->Push();
  return true;
}

bool Window1::_ProcessEve_Action() {
  singlePageProcessEB = false;
  FrequencyBool = false;
  AllNoexplanations->Push();
  return true;
}

bool Window1::_AnalyzeProcessEverythingsinglepage_Action() {
  singlePageProcessEB = true;
  FrequencyBool = false;
  outputtext->SetText(U"");
  AllNoexplanations->Push();
  return true;
}
