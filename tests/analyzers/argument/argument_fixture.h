// Shared set-up of the argument analyzer tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "analyzer_test_support.h"

class ArgumentTest : public AnalyzerTest {
 protected:
  void SetUp() override {
    AnalyzerTest::SetUp();
    UseList("list");
  }

  // Word lists from tests/fixtures/wordlists/argument/<folder>.
  static void UseList(const char* folder) {
    UseWordLists(FixturePath((std::string("wordlists/argument/") + folder).c_str()));
  }

  // The working text: `paragraphs` behind a filler paragraph, `words` words
  // in all (see PreparedText).
  static void PrepareParagraphs(const std::vector<const char*>& paragraphs, int64_t words);
};

using analyzertest::CaseName;

// A one-sentence paragraph of n + 1 words ("w" words), ending in ". ", so
// that it holds exactly n + 1 blanks: n between the words and one after the
// period. It has one period and two sentence pieces.
inline Text Filler(int64_t blanks) {
  Text t = U"w";
  for (int64_t i = 1; i < blanks; ++i) t += U" w";
  return t + U". ";
}

// A prepared text: a leading blank, then the paragraphs separated by one
// empty line, padded with a filler paragraph in front so that the whole text
// splits at single blanks into exactly `words` elements.
inline Text PreparedText(const std::vector<Text>& paragraphs, int64_t words) {
  Text rest;
  for (const Text& p : paragraphs) rest += U"\n\n" + p;
  const int64_t restBlanks = std::count(rest.begin(), rest.end(), U' ');
  // words = blanks + 1; one blank leads the text, the filler holds the others.
  return U" " + Filler(words - 2 - restBlanks) + rest;
}

inline void ArgumentTest::PrepareParagraphs(const std::vector<const char*>& paragraphs,
                                            int64_t words) {
  std::vector<Text> texts;
  for (const char* p : paragraphs) texts.push_back(U8(p));
  Window1::workingtext = PreparedText(texts, words);
  ASSERT_EQ(static_cast<int64_t>(fw::Split(Window1::workingtext, U" ").size()), words);
}
