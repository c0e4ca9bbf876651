// Start-up for the application tests: the steps of the program's own
// start-up, once per test process, without the event loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTextEdit>

#include "app/quillora.h"
#include "app/startup.h"
#include "core/window1.h"
#include "framework/dialogs.h"
#include "framework/menus.h"
#include "framework/window.h"

inline void StartApplicationOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  startup::_EarlyStartup();
  startup::_LateStartup();
}

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartApplicationOnce();
    Window1::ResetSharedState();
    Window1* w = Window1::Instance();
    w->results.clear();
    w->resultsIndex = 0;
    w->currentAlgortihm.clear();
    fw::testing::ClearMessages();
  }
};

// Brings the main window to the front with the focus in its input area.
inline void FocusInputArea(Window1* w) {
  for (fw::Window* other : fw::Window::OpenWindows())
    if (other != w) other->Hide();
  w->Show();
  w->showinput->Push();  // the input area in front, as on the "Original Text" tab
  w->qwindow()->activateWindow();
  QApplication::processEvents();
  w->inputtext->edit()->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
}
