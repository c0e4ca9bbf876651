// Fixture and checks shared by the analyzer tests: a fresh main window state
// before every test, word lists from a chosen folder, the two ways an
// analyzer is called, and what a single check must leave.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <cctype>
#include <string>

#include "core/window1.h"
#include "core/wordlists.h"
#include "test_support.h"

// Calls an analyzer through a pointer to it. The window pointer is passed as
// a plain value: GCC's vptr sanitizer misreads a pointer-to-member call made
// straight through a fixture member.
inline void CallAnalyzer(Window1* window, void (Window1::*analyzer)()) { (window->*analyzer)(); }

class AnalyzerTest : public ::testing::Test {
 protected:
  using Analyzer = void (Window1::*)();

  void SetUp() override {
    Window1::ResetSharedState();
    w = Window1::Instance();
    w->results.clear();
    w->resultsIndex = 0;
    w->currentAlgortihm.clear();
  }

  // The word lists are read from `folder` from now on.
  static void UseWordLists(const QString& folder) {
    wordlists::SetResourcesFolderForTests(folder);
    wordlists::ResetForTests();
  }
  // The lists installed beside the program.
  static void UseInstalledWordLists() { UseWordLists(QString(QUILLORA_INSTALLED_RESOURCES)); }

  // As one step of a run: the run has cleared the single-check flag.
  void AsRunStep() { Window1::singleMethodCalled = false; }
  // As a single check: the command stores its display name and sets the flag.
  void AsSingleCheck(const Text& commandName) {
    w->currentAlgortihm = commandName;
    Window1::singleMethodCalled = true;
  }

  // Runs the analyzer as one step of a run.
  void RunStep(Analyzer analyzer) {
    AsRunStep();
    CallAnalyzer(w, analyzer);
  }
  // Runs the analyzer as a single check, as its menu command does.
  void RunSingle(Analyzer analyzer, const Text& commandName) {
    AsSingleCheck(commandName);
    CallAnalyzer(w, analyzer);
  }

  // Back to an empty run between two calls of one test.
  void ClearOutputs() {
    w->results.clear();
    w->currentAlgortihm.clear();
    Window1::ProcessEverythingTextResult.clear();
    Window1::QFResultTxt.clear();
    Window1::singleMethodOutput.clear();
    Window1::CheckALLsubmenu.clear();
  }

  // A run step that reports writes exactly one page, `page`, and the block
  // `block`; one that does not writes no page and leaves the block empty.
  // Callers wrap it in ASSERT_NO_FATAL_FAILURE: a wrong page count ends the
  // test.
  void ExpectPageAndBlock(bool reports, const Text& page, const Text& block) {
    if (!reports) {
      EXPECT_TRUE(w->results.empty());
      EXPECT_EQ(Window1::ProcessEverythingTextResult, U"");
      return;
    }
    ASSERT_EQ(w->results.size(), 1u);
    EXPECT_EQ(w->results[0], page);
    EXPECT_EQ(Window1::ProcessEverythingTextResult, block);
  }

  // A run step leaves the frequency rows `rows`, its display name, the
  // group-end mark `groupEnd`, and the single-check flag lowered.
  void ExpectRunStepState(const Text& rows, const Text& displayName, const Text& groupEnd) {
    EXPECT_EQ(Window1::QFResultTxt, rows);
    EXPECT_EQ(w->currentAlgortihm, displayName);
    EXPECT_FALSE(Window1::singleMethodCalled);
    EXPECT_EQ(Window1::CheckALLsubmenu, groupEnd);
  }

  // A single check leaves nothing of a run: no page, block or row, no
  // display name, and the single-check flag lowered.
  void ExpectNothingOfARun() {
    EXPECT_EQ(w->currentAlgortihm, U"");
    EXPECT_TRUE(w->results.empty());
    EXPECT_EQ(Window1::ProcessEverythingTextResult, U"");
    EXPECT_EQ(Window1::QFResultTxt, U"");
    EXPECT_FALSE(Window1::singleMethodCalled);
  }
  // A single check leaves its text `single`, nothing of a run, and the
  // group-end mark `groupEnd`.
  void ExpectOnlySingleOutput(const Text& single, const Text& groupEnd = U"") {
    EXPECT_EQ(Window1::singleMethodOutput, single);
    ExpectNothingOfARun();
    EXPECT_EQ(Window1::CheckALLsubmenu, groupEnd);
  }

  Window1* w = nullptr;
};

namespace analyzertest {

// n copies of a text.
inline Text Repeat(const Text& t, int n) {
  Text out;
  for (int i = 0; i < n; ++i) out += t;
  return out;
}

// n line ends.
inline Text E(int n) { return Repeat(fw::EndOfLine, n); }

// Test name of a table case: its name with every character other than a
// letter or digit made "_".
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p)
    n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
}

}  // namespace analyzertest
