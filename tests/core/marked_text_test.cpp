// Caret marks that never nest: each step appends or marks, and the text is
// compared after every step.
#include <gtest/gtest.h>

#include <vector>

#include "core/marked_text.h"

namespace {

using fw::Text;

struct Step {
  Text append;    // appended first, when not empty
  Text find;      // then marked (an empty word marks nothing)
  size_t from;    // index to mark from
  Text spelling;  // "" = the writer's characters
  Text expected;  // the text after the step
};

struct Case {
  const char* name;
  std::vector<Step> steps;
};

TEST(MarkedTextTest, MarksNeverNest) {
  const Case cases[] = {
      {"every match, keeping the writer's letters",
       {{U"But then but. ", U"but", 0, U"", U"^But^ then ^but^. "}}},
      {"the same word again wraps only what is new",
       {{U"But one. ", U"But", 0, U"", U"^But^ one. "},
        {U"But two. ", U"But", 0, U"", U"^But^ one. ^But^ two. "}}},
      {"a word inside an earlier span stays, outside it is marked",
       {{U"Also so. ", U"Also", 0, U"", U"^Also^ so. "},
        {U"", U"so", 0, U"", U"^Also^ ^so^. "}}},
      {"a match that starts right after a span is marked",
       {{U"Soso", U"So", 0, U"", U"^So^^so^"}, {U"", U"so", 0, U"", U"^So^^so^"}}},
      {"the spelling given stands between the carets",
       {{U"but also ", U"so", 0, U"So", U"but al^So^ "}, {U"BUT ", U"but", 0, U"But", U"^But^ al^So^ ^But^ "}}},
      {"text before the start index is not looked at",
       {{U"But one. ", U"", 0, U"", U"But one. "}, {U"But two. ", U"But", 9, U"", U"But one. ^But^ two. "}}},
      {"spans made before survive a mark further on",
       {{U"And but. ", U"And", 0, U"", U"^And^ but. "},
        {U"and ", U"but", 0, U"", U"^And^ ^but^. and "},
        {U"", U"and", 11, U"", U"^And^ ^but^. ^and^ "},
        {U"", U"and", 0, U"", U"^And^ ^but^. ^and^ "}}},
      {"a writer's own carets do not count as marks",
       {{U"^But^ ", U"But", 0, U"", U"^^But^^ "}}},
      {"nothing found, an empty word or a start past the end changes nothing",
       {{U"Plain text. ", U"zzz", 0, U"", U"Plain text. "},
        {U"", U"", 0, U"", U"Plain text. "},
        {U"", U"text", 40, U"", U"Plain text. "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    textmodel::MarkedText m;
    for (const Step& s : c.steps) {
      if (!s.append.empty()) m.Append(s.append);
      m.Mark(s.find, s.from, s.spelling.empty() ? nullptr : &s.spelling);
      EXPECT_EQ(m.text(), s.expected);
    }
  }
}

// Whole words only: a match with a letter or digit on either side is part of
// a longer word.
TEST(MarkedTextTest, WholeWordsSkipMatchesInsideWords) {
  const struct {
    Text text, find, expected;
  } cases[] = {
      {U"So the disorder grew in Scotland.", U"so", U"^So^ the disorder grew in Scotland."},
      {U"before work, or", U"or", U"before work, ^or^"},
      {U"And2 and. (and) sand", U"and", U"And2 ^and^. (^and^) sand"},
      {U"Caf\u00E9so so\u00E9 so", U"so", U"Caf\u00E9so so\u00E9 ^so^"},
      {U"so-called so", U"so", U"^so^-called ^so^"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.text));
    textmodel::MarkedText m;
    m.Append(c.text);
    m.Mark(c.find, 0, nullptr, /*wholeWords=*/true);
    EXPECT_EQ(m.text(), c.expected);
  }
}

TEST(MarkedTextTest, ClearForgetsTextAndSpans) {
  textmodel::MarkedText m;
  m.Append(U"But one. ");
  m.Mark(U"But", 0);
  m.Clear();
  EXPECT_TRUE(m.empty());
  m.Append(U"^But^ ");
  m.Mark(U"But", 0);
  EXPECT_EQ(m.text(), U"^^But^^ ");
}

}  // namespace
