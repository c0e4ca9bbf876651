#include "core/window1.h"

#include "framework/scheduler.h"

// The accessor and the constructor below are the window of programs that
// link the analysis core without the main window's code (the analyzer tests
// and benchmarks): just the input and output areas. A program that links the
// main window gets that folder's accessor and constructor instead, which
// build the whole window; these weak definitions then give way.

__attribute__((weak)) Window1* Window1::Instance() {
  if (open_ && !open_->IsClosed()) return open_;
  open_ = new Window1;
  return open_;
}

Window1* Window1::Existing() { return open_ && !open_->IsClosed() ? open_ : nullptr; }

__attribute__((weak)) Window1::Window1() { CreateCoreControls(); }

Window1::~Window1() {
  if (open_ == this) open_ = nullptr;
}

void Window1::CreateCoreControls() {
  inputtext = new fw::TextArea(content());
  outputtext = new fw::TextArea(content());
  outputtext->SetVisible(false);
}

// The commands define the real close handling; this one serves the programs
// that link the core alone.
__attribute__((weak)) void Window1::Event_Close() { fw::StopAll(); }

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
}
