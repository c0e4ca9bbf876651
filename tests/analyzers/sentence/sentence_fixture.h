// Shared fixture of the sentence-level analyzer tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "core/window1.h"
#include "test_support.h"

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

class SentenceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Window1::ResetSharedState();
    w = Window1::Instance();
    w->results.clear();
    w->resultsIndex = 0;
    w->currentAlgortihm.clear();
    w->inputtext->SetText(U"");
  }

  // Calls the analyzer on the prepared text, as a run step or as a single
  // check (whose command stores the display name first).
  Outcome Call(void (Window1::*analyzer)(), const Text& prepared, bool single,
               const Text& displayName = U"") {
    Window1::workingtext = prepared;
    Window1::singleMethodCalled = single;
    if (single) w->currentAlgortihm = displayName;
    (w->*analyzer)();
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

  // Back to an empty run between two calls of one test.
  void ClearOutputs() {
    w->results.clear();
    w->currentAlgortihm.clear();
    Window1::ProcessEverythingTextResult.clear();
    Window1::QFResultTxt.clear();
    Window1::singleMethodOutput.clear();
    Window1::CheckALLsubmenu.clear();
  }

  Window1* w = nullptr;
};

}  // namespace sentencetest
