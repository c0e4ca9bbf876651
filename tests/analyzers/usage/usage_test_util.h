// Shared fixture and checks of the usage analyzer tests.
#pragma once

#include <functional>
#include <string>

#include "analyzer_test_support.h"

// One analyzer's fixed texts and the way its page, page block and
// single-check text are laid out around its findings.
struct UsageLayout {
  Text displayName;
  Text rowLabel;
  std::function<Text(const Text&)> page;
  std::function<Text(const Text&)> block;
  std::function<Text(const Text&)> single;
  bool lastOfGroup = false;
};

// The usual layout: the title and an empty line above the findings on the
// page; the block ends in one more empty line; a single check leaves the
// findings alone.
inline UsageLayout TitledLayout(const Text& displayName, const Text& rowLabel, const Text& title,
                                bool lastOfGroup = false) {
  const Text e2 = fw::EndOfLine + fw::EndOfLine;
  UsageLayout l;
  l.displayName = displayName;
  l.rowLabel = rowLabel;
  l.page = [title, e2](const Text& f) { return title + e2 + f; };
  l.block = [title, e2](const Text& f) { return title + e2 + f + e2; };
  l.single = [](const Text& f) { return f; };
  l.lastOfGroup = lastOfGroup;
  return l;
}

// One case of an analyzer's table.
struct UsageCase {
  std::string name;
  Text working;   // prepared text before the call
  bool reports;   // a page / block / single-check text is written
  Text findings;  // the findings the layout is built around
  int64_t count;  // count of the frequency row
};

class UsageTest : public AnalyzerTest {
 protected:
  void SetUp() override {
    AnalyzerTest::SetUp();
    UseWordLists(FixturePath("wordlists/usage/basic"));
  }

  // Runs the case as a step of a run and as a single check and compares
  // every output with the expected texts.
  void Check(void (Window1::*analyzer)(), const UsageLayout& layout, const UsageCase& c) {
    SCOPED_TRACE(c.name);
    const Text eol = fw::EndOfLine;

    // A run step appends to what the run has gathered so far.
    ClearOutputs();
    w->results.push_back(U"earlier page");
    Window1::ProcessEverythingTextResult = U"earlier block";
    Window1::QFResultTxt = U"Earlier\t2" + eol;
    Window1::workingtext = c.working;
    RunStep(analyzer);
    if (c.reports) {
      ASSERT_EQ(w->results.size(), 2u);
      EXPECT_EQ(w->results[1], layout.page(c.findings));
      EXPECT_EQ(Window1::ProcessEverythingTextResult, U"earlier block" + layout.block(c.findings));
    } else {
      EXPECT_EQ(w->results.size(), 1u);
      EXPECT_EQ(Window1::ProcessEverythingTextResult, U"earlier block");
    }
    ExpectRunStepState(U"Earlier\t2" + eol + layout.rowLabel + U"\t" + fw::Str(c.count) + eol,
                       layout.displayName, layout.lastOfGroup ? U"Last Algorithm" : U"");
    EXPECT_EQ(Window1::singleMethodOutput, U"");
    // Whatever the check rewrote for its own search, the checks after it
    // read the text as prepared.
    EXPECT_EQ(Window1::workingtext, c.working);

    // The same text as a single check.
    ClearOutputs();
    Window1::workingtext = c.working;
    RunSingle(analyzer, U"Command name");
    ExpectOnlySingleOutput(c.reports ? layout.single(c.findings) : Text(U"No issues identified."),
                           layout.lastOfGroup ? U"Last Algorithm" : U"");
    EXPECT_EQ(Window1::workingtext, c.working);
  }
};
