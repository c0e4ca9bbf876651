// Fixture and text builders shared by the reference and punctuation tests.
#pragma once

#include <algorithm>
#include <string>

#include "analyzer_test_support.h"

class ReferenceAnalyzerTest : public AnalyzerTest {};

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
