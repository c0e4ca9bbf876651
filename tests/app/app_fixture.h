// Start-up for the application tests: the steps of the program's own
// start-up, once per test process, and a fixture that gives every test the
// application as start-up leaves it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/quillora.h"
#include "app/startup.h"
#include "commands/run_control.h"
#include "core/window1.h"
#include "framework/dialogs.h"
#include "framework/menus.h"
#include "framework/scheduler.h"
#include "framework/window.h"

// Makes a shown window the active one. Qt's offscreen platform keeps a
// window that was hidden as its focus window, so that showing and
// activating it again changes nothing: the application's active window is
// then set directly.
inline void MakeActive(QWidget* window) {
  window->activateWindow();
  QApplication::processEvents();
  if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
}

inline void StartApplicationOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  startup::_EarlyStartup();
  startup::_LateStartup();
  // The main window shown is the active one once the event loop turns.
  QApplication::processEvents();
}

// Every test finds the application as the test before it found it: the
// main window open, shown and active as start-up leaves it, the same other
// windows open and shown, the same clipboard, no quit asked for and no
// worker or timer going. Set-up notes that state and tear-down brings it
// back, whatever the test did: a main window it closed is opened again as
// start-up opens it, windows it opened are closed, a window it hid is shown
// again, and the window that was active is active again.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartApplicationOnce();
    Window1* main = Window1::Existing();
    mainShown_ = main && main->Visible();
    foundActive_ = QApplication::activeWindow();
    mainActive_ = main && foundActive_ == main->qwindow();
    others_.clear();
    for (fw::Window* open : fw::Window::OpenWindows())
      if (!dynamic_cast<Window1*>(open)) others_.emplace_back(open, open->Visible());
    clipboard_ = fw::ClipboardText();

    Window1::ResetSharedState();
    Window1* w = Window1::Instance();
    w->results.clear();
    w->resultsIndex = 0;
    w->currentAlgortihm.clear();
    fw::testing::ClearMessages();
  }

  void TearDown() override {
    if (Window1* w = Window1::Existing()) {
      commands::StopEveryWorker(*w);
      for (fw::Timer* t : {&w->Timer1, &w->Timer2, &w->Timer3, &w->Timer4}) t->SetMode(fw::Timer::Mode::Off);
    }
    QApplication::processEvents();

    // Only windows still registered are touched: a closed one may be gone.
    for (fw::Window* open : fw::Window::OpenWindows()) {
      if (dynamic_cast<Window1*>(open)) continue;
      auto found = std::find_if(others_.begin(), others_.end(), [&](const auto& o) { return o.first == open; });
      if (found == others_.end()) {
        open->Close();
      } else if (found->second != open->Visible()) {
        found->second ? open->qwindow()->show() : open->Hide();
      }
    }
    if (mainShown_) {
      if (!Window1::Existing()) startup::_MakeDefaultView();
      Window1::Existing()->qwindow()->show();
    } else if (Window1* w = Window1::Existing()) {
      w->Hide();
    }
    QApplication::processEvents();
    if (mainActive_) {
      MakeActive(Window1::Existing()->qwindow());
    } else if (foundActive_ && foundActive_->isVisible()) {
      MakeActive(foundActive_);
    }

    fw::SetClipboardText(clipboard_);
    fw::testing::ClearQuitRequest();
    fw::testing::ClearPopUps();
    fw::testing::ClearOpenFileDialogs();
    fw::testing::ClearMessages();
    Window1::ResetSharedState();
  }

 private:
  bool mainShown_ = false;
  bool mainActive_ = false;
  QPointer<QWidget> foundActive_;
  std::vector<std::pair<fw::Window*, bool>> others_;  // window, shown
  fw::Text clipboard_;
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
