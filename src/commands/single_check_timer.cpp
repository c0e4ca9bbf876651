// Timer3: fires once, seven seconds after a single check was chosen, and
// shows the check's output if the check has finished.
#include "core/window1.h"
#include "framework/controls.h"

void Window1::Timer3_Action() {
  // One test per firing: a check still holding its name shows nothing.
  if (!currentAlgortihm.empty()) return;

  outputtext->SetText(singleMethodOutput);
  goresults();
  Bolding();
  singleMethodOutput.clear();
  ProcessingText->SetVisible(false);
  SingleMethodThread.Stop();
  Timer3.SetMode(fw::Timer::Mode::Off);
}
