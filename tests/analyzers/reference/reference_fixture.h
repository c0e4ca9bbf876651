// Fixture and text builders shared by the reference and punctuation tests.
#pragma once

#include <algorithm>
#include <string>

#include "analyzer_test_support.h"

class ReferenceAnalyzerTest : public AnalyzerTest {};

// One case of a reference analyzer's table.
struct ReferenceCase {
  const char* name;
  Text text;
  int64_t customNoSent;
  Text expectedOutput;  // findings; empty when nothing is found
  int64_t expectedCount;
};

// How an analyzer lays out its page and block around the findings, and what
// a run step leaves besides.
struct ReferenceLayout {
  Text title;        // page title
  Text belowTitle;   // between the title and the findings
  Text blockEnd;     // after the findings in the block
  Text rowLabel;     // frequency row up to its count
  Text displayName;  // display name a run step stores
  Text groupEnd;     // group-end mark a run step leaves
};

class ReferenceCaseTest : public ReferenceAnalyzerTest,
                          public ::testing::WithParamInterface<ReferenceCase> {
 protected:
  // Calls the analyzer on the case's text and sentence-count setting as a
  // run step.
  void RunCase(Analyzer analyzer) {
    const ReferenceCase& c = GetParam();
    Window1::workingtext = c.text;
    Window1::customNoSent = c.customNoSent;
    CallAnalyzer(w, analyzer);
  }
  // The same as a single check of the command `commandName`.
  void RunCaseAsSingleCheck(Analyzer analyzer, const Text& commandName) {
    const ReferenceCase& c = GetParam();
    Window1::workingtext = c.text;
    Window1::customNoSent = c.customNoSent;
    AsSingleCheck(commandName);
    CallAnalyzer(w, analyzer);
  }

  // A run step writes one page (title and findings), the same in the block,
  // its frequency row, its display name and group-end mark; the flag stays
  // lowered and the working text as it was.
  void ExpectRunStepOutputs(const ReferenceLayout& l) {
    const ReferenceCase& c = GetParam();
    const Text page = l.title + l.belowTitle + c.expectedOutput;
    ASSERT_NO_FATAL_FAILURE(ExpectPageAndBlock(!c.expectedOutput.empty(), page, page + l.blockEnd));
    ExpectRunStepState(l.rowLabel + fw::Str(c.expectedCount) + U"\n", l.displayName, l.groupEnd);
    EXPECT_EQ(Window1::workingtext, c.text);
  }
};

// A prepared text: one leading blank, a filler paragraph of plain words
// without any period, an empty line, then `body`. The filler is sized so that
// the whole text has exactly `words` words (pieces between single blanks).
// `fillerHead` is the filler's first word; "(see" gives the text the opening
// parenthesis that long author-date papers hold.
inline Text WithWords(const Text& body, int64_t words, const Text& fillerHead = U"(see") {
  int64_t bodyBlanks = std::count(body.begin(), body.end(), U' ');
  int64_t fillerWords = words - 2 - bodyBlanks;  // blanks: leading + filler + body
  EXPECT_GE(fillerWords, 0) << "body too long for the word count";
  Text text = U" " + fillerHead;
  for (int64_t i = 0; i < fillerWords; ++i) text += U" w";
  text += U"\n\n";
  text += body;
  EXPECT_EQ(static_cast<int64_t>(std::count(text.begin(), text.end(), U' ')) + 1, words);
  return text;
}

// Paragraphs joined by the empty line of the prepared text.
inline Text Paras(std::initializer_list<Text> ps) {
  Text out;
  bool first = true;
  for (const Text& p : ps) {
    if (!first) out += U"\n\n";
    out += p;
    first = false;
  }
  return out;
}
