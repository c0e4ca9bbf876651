// The main window's accessor and construction live with its controls;
// these are the parts the analysis state needs.
#include "core/window1.h"

Window1* Window1::Existing() { return open_ && !open_->IsClosed() ? open_ : nullptr; }

Window1::~Window1() {
  if (open_ == this) open_ = nullptr;
}

void Window1::ResetSharedState() {
  workingtext.clear();
  singleMethodCalled = false;
  singleMethodOutput.clear();
  CheckALLsubmenu.clear();
  ProcessEverythingTextResult.clear();
  customNoSent = 3;
  Explanationboolean = true;
  singlePageProcessEB = false;
  FrequencyBool = false;
  QFResultTxt.clear();
  CloseReview = nullptr;
}
