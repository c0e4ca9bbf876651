// Timer4: the polling timer of a group run. The run ends at the first tick
// that finds the group-end signal, which the group's last check stores after
// all of its output.
#include "commands/run_control.h"
#include "core/window1.h"
#include "framework/controls.h"

void Window1::Timer4_Action() {
  if (!fw::Eq(CheckALLsubmenu, U"Last Algorithm")) {
    ProcessingText->SetText(commands::StatusLine(currentAlgortihm));
    return;
  }

  Timer4.SetEnabled(false);
  CheckALLsubmenu.clear();
  currentAlgortihm.clear();
  ProcessingText->SetText(U"");
  ProcessingText->SetVisible(false);
  ParagraphAnalyzeThread.Stop();
  ReferenceAnalyzeThread.Stop();
  TextualAnalyzeThread.Stop();
  WordingAnalyzeThread.Stop();
  SentenceAnalyzeThread.Stop();

  if (!results.empty()) {
    commands::ShowFirstPage(*this);
    Timer4.SetMode(fw::Timer::Mode::Off);
  } else {
    outputtext->SetText(U"No issues identified.");
  }
}
