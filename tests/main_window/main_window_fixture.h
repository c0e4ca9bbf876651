// A freshly built main window for every test, with the shared analysis
// state at its start-up values and the dialog seams emptied.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/window1.h"
#include "framework/canvas.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/menus.h"
#include "framework/scheduler.h"
#include "test_support.h"

// A menu bar with the Edit menu the input area's context menu copies.
inline std::shared_ptr<fw::MenuBar> TestMenuBar() {
  static std::shared_ptr<fw::MenuBar> bar = [] {
    auto b = std::make_shared<fw::MenuBar>();
    fw::MenuItem* file = b->AddMenu(std::make_shared<fw::MenuItem>(U"FileMenu", U"&File"));
    file->AddMenu(std::make_shared<fw::MenuItem>(U"OpenFile", U"Open File/Files"));
    fw::MenuItem* edit = b->AddMenu(std::make_shared<fw::MenuItem>(U"EditMenu", U"&Edit"));
    edit->AddMenu(std::make_shared<fw::MenuItem>(U"EditUndo", U"&Undo", U"Cmd+Z"));
    edit->AddMenu(std::make_shared<fw::MenuItem>(U"EditSeparator1", U"-"));
    edit->AddMenu(std::make_shared<fw::MenuItem>(U"EditCut", U"Cu&t", U"Cmd+X"));
    edit->AddMenu(std::make_shared<fw::MenuItem>(U"EditCopy", U"&Copy", U"Cmd+C"));
    edit->AddMenu(std::make_shared<fw::MenuItem>(U"EditPaste", U"&Paste", U"Cmd+V"));
    edit->AddMenu(std::make_shared<fw::MenuItem>(U"EditClear", U"&Delete"));
    edit->AddMenu(std::make_shared<fw::MenuItem>(U"EditSeparator2", U"-"));
    edit->AddMenu(std::make_shared<fw::MenuItem>(U"EditSelectAll", U"Select &All", U"Cmd+A"));
    return b;
  }();
  return bar;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Window1::ResetSharedState();
    fw::testing::ClearMessages();
    fw::testing::ClearOpenFileDialogs();
    fw::testing::ClearPopUps();
    fw::testing::SetScreenSize(1440, 900);
    fw::SetAppMenuBar(TestMenuBar());
    delete Window1::Existing();
    w = Window1::Instance();
  }
  void TearDown() override { Window1::ResetSharedState(); }

  // Three pages, as a run leaves them, with paging enabled.
  void ThreePages() {
    w->results = {U"^Quillora: First^\n\n1. one", U"^Quillora: Second^\n\n1. two",
                  U"^Quillora: Third^\n\n1. three"};
    w->resultsIndex = 0;
    w->PreviousBtn->SetEnabled(true);
    w->NextButton->SetEnabled(true);
  }

  Window1* w = nullptr;
};
