// Shared fixture of the sentence-level analyzer tests.
#pragma once

#include <functional>
#include <vector>

#include "analyzer_test_support.h"

namespace sentencetest {

const Text E = U"\n";

// n words "word" separated by single blanks.
inline Text Filler(int n, const Text& word = U"word") {
  Text out;
  for (int i = 0; i < n; ++i) {
    if (i > 0) out += U" ";
    out += word;
  }
  return out;
}

// What one call left behind.
struct Outcome {
  std::vector<Text> results;
  Text block;     // ProcessEverythingTextResult
  Text rows;      // QFResultTxt
  Text single;    // singleMethodOutput
  Text name;      // currentAlgortihm
  Text groupEnd;  // CheckALLsubmenu
  Text working;   // workingtext
  bool singleFlag = true;
};

// A call that reports left exactly one page, `page`, and the block `block`;
// one that does not left no page and an empty block. Callers wrap it in
// ASSERT_NO_FATAL_FAILURE: a wrong page count ends the test.
inline void ExpectOutcomePage(const Outcome& o, bool reports, const Text& page, const Text& block) {
  if (!reports) {
    EXPECT_TRUE(o.results.empty());
    EXPECT_EQ(o.block, U"");
    return;
  }
  ASSERT_EQ(o.results.size(), 1u);
  EXPECT_EQ(o.results[0], page);
  EXPECT_EQ(o.block, block);
}

// A single check left nothing of a run: no page, block or row, no display
// name, and the single-check flag lowered.
inline void ExpectNoRunOutputs(const Outcome& o) {
  EXPECT_EQ(o.name, U"");
  EXPECT_TRUE(o.results.empty());
  EXPECT_EQ(o.block, U"");
  EXPECT_EQ(o.rows, U"");
  EXPECT_FALSE(o.singleFlag);
}

class SentenceFixture : public AnalyzerTest {
 protected:
  void SetUp() override {
    AnalyzerTest::SetUp();
    w->inputtext->SetText(U"");
  }

  // Calls the analyzer on the prepared text, as a run step or as a single
  // check (whose command stores the display name first).
  Outcome Call(void (Window1::*analyzer)(), const Text& prepared, bool single,
               const Text& displayName = U"") {
    Window1::workingtext = prepared;
    Window1::singleMethodCalled = single;
    if (single) w->currentAlgortihm = displayName;
    CallAnalyzer(w, analyzer);
    Outcome o;
    o.results = w->results;
    o.block = Window1::ProcessEverythingTextResult;
    o.rows = Window1::QFResultTxt;
    o.single = Window1::singleMethodOutput;
    o.name = w->currentAlgortihm;
    o.groupEnd = Window1::CheckALLsubmenu;
    o.working = Window1::workingtext;
    o.singleFlag = Window1::singleMethodCalled;
    return o;
  }
};

}  // namespace sentencetest
