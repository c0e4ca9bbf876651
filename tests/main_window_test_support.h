// The whole program's main window, brought back to the state a fresh start
// would leave, for tests that run commands end to end.
#pragma once

#include "app/quillora.h"
#include "commands/run_control.h"
#include "core/window1.h"
#include "framework/controls.h"
#include "framework/scheduler.h"

// Stops every worker, switches the four timers off (enabled, as created),
// resets the shared analysis state and the window's run state, and empties
// the input and output areas.
inline Window1* FreshMainWindow() {
  CreateApplicationObject();
  Window1* w = Window1::Instance();
  // Nothing of an earlier test may go on.
  commands::StopEveryWorker(*w);
  for (fw::Timer* t : {&w->Timer1, &w->Timer2, &w->Timer3, &w->Timer4}) {
    t->SetMode(fw::Timer::Mode::Off);
    t->SetEnabled(true);
  }
  Window1::ResetSharedState();
  w->results.clear();
  w->resultsIndex = 0;
  w->currentAlgortihm.clear();
  w->inputtext->SetText(U"");
  w->outputtext->SetText(U"");
  return w;
}
