// Shared set-up of the command tests: the real main window, the virtual
// clock, the installed word lists, and helpers to choose commands and wait
// for their ends.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/quillora.h"
#include "commands/run_control.h"
#include "core/window1.h"
#include "core/wordlists.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/menus.h"
#include "framework/scheduler.h"
#include "main_window_test_support.h"
#include "test_support.h"

class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = FreshMainWindow();
    w->marker->SetText(U"");
    w->ProcessingText->SetText(U"");
    w->ProcessingText->SetVisible(false);
    w->PreviousBtn->SetEnabled(false);
    w->NextButton->SetEnabled(false);
    wordlists::SetResourcesFolderForTests(QString(QUILLORA_SOURCE_DIR) + "/Resources");
    wordlists::ResetForTests();
    fw::testing::ClearMessages();
  }

  void TearDown() override {
    commands::StopEveryWorker(*w);
    for (fw::Timer* t : {&w->Timer1, &w->Timer2, &w->Timer3, &w->Timer4})
      t->SetMode(fw::Timer::Mode::Off);
  }

  // Chooses a menu item by its name, as the writer does.
  bool Choose(const Text& name) { return fw::ChooseMenuItem(name); }

  Text Output() const { return w->outputtext->GetText(); }
  Text Status() const { return w->ProcessingText->GetText(); }
  void Paste(const Text& t) { w->inputtext->SetText(t); }

  // Runs the virtual clock until the timer that ends the current run has
  // shown its result (Timer1 and Timer4 switch themselves off; Timer3 sets
  // its mode off).
  bool WaitForTimer1() {
    return fw::testing::RunUntil([&] { return !w->Timer1.Enabled(); }, 120000);
  }
  bool WaitForTimer4() {
    return fw::testing::RunUntil([&] { return !w->Timer4.Enabled(); }, 120000);
  }
  bool WaitForTimer3() {
    return fw::testing::RunUntil(
        [&] { return w->Timer3.GetMode() == fw::Timer::Mode::Off; }, 120000);
  }

  Window1* w = nullptr;
};

// The index delivered for an item that carries none.
inline int64_t MenuItemNoIndex() { return fw::MenuItem::kNoIndex; }

// One paragraph of `count` short sentences.
inline Text Sentences(int count, const Text& sentence) {
  Text t;
  for (int i = 0; i < count; ++i) {
    if (i > 0) t += U" ";
    t += sentence;
  }
  return t;
}

// A small essay whose first paragraph has 16 sentences: the paragraph-length
// check, the first of the full run and the third of the paragraph group,
// reports it.
inline Text SmallEssay() {
  return Sentences(16, U"The cat sat on the warm mat.") + U"\n\n" +
         U"Dogs like long walks in the park. They run fast.";
}

// The message after a run that produced pages.
inline Text ExpectedUsageMessage() {
  return U"Use the Previous and Next buttons to see all identified writing issues.\n\n\n"
         U"Please note that everyone's text document is likely to use special keys for characters "
         U"such as apostrophes and quotation marks.\n\n"
         U"Quillora does its best to predict these variations; however, if the output sometimes "
         U"reveals a string of very strange characters then it's simply because your system and "
         U"Quillora are not quite 100% aligned.\n\n"
         U"For the most part, we have found these issues do not affect processing; however, please "
         U"email us specifics if there's an issue that you feel needs our attention. \n";
}

// Shown by a full or single-page run without findings.
inline Text ExpectedNoFindingsNotice() {
  return U"Quillora could not detect any writing issues with the submitted text.\n\n"
         U"Please be aware that Quillora has a limited number of algorithms, and the fact that no "
         U"writing issues were found does not guarantee that the submitted text is of high quality "
         U"or even error free.\n\n"
         U"As such, you are strongly advised to\n\n"
         U"1/ Proofread your text yourself\n"
         U"2/ Have someone else read your text\n"
         U"3/ Use additional software to further check your text\n\n"
         U"If you do find any additional writing issues, please let us know. We like feedback too!\n";
}
