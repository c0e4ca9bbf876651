#include "core/window1.h"

#include "framework/scheduler.h"

namespace {
Window1* g_window = nullptr;
}

Window1* Window1::Instance() {
  if (!g_window) g_window = new Window1;
  return g_window;
}

Window1* Window1::Existing() { return g_window; }

Window1::Window1() { CreateCoreControls(); }

Window1::~Window1() {
  if (g_window == this) g_window = nullptr;
}

void Window1::CreateCoreControls() {
  inputtext = new fw::TextArea(content());
  outputtext = new fw::TextArea(content());
  outputtext->SetVisible(false);
}

void Window1::Event_Close() { fw::StopAll(); }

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
