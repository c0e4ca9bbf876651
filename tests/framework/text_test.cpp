// The text facilities: positions count code points from 1, searches ignore
// letter case unless byte-wise, replace-all neither overlaps nor rescans,
// split keeps empty pieces.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdint>
#include <limits>

#include "framework/text.h"
#include "test_support.h"

using fw::Text;

namespace {

TEST(Text, LengthAndParts) {
  struct Case {
    Text s;
    int64_t n;
    Text left, right;
  };
  const Case cases[] = {
      {U"abcdef", 2, U"ab", U"ef"},
      {U"abcdef", 0, U"", U""},
      {U"abcdef", -3, U"", U""},
      {U"abcdef", 6, U"abcdef", U"abcdef"},
      {U"abcdef", 99, U"abcdef", U"abcdef"},
      {U"", 2, U"", U""},
      {U8("‘é’𝒜x"), 2, U8("‘é"), U8("𝒜x")},  // one character each, whatever their size
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.s) + " " + std::to_string(c.n));
    EXPECT_EQ(fw::Left(c.s, c.n), c.left);
    EXPECT_EQ(fw::Right(c.s, c.n), c.right);
  }
  EXPECT_EQ(fw::Len(U8("‘é’𝒜x")), 5);
  EXPECT_EQ(fw::Len(U""), 0);
}

TEST(Text, Mid) {
  struct Case {
    Text s;
    int64_t start, len;
    Text want;
  };
  const Case cases[] = {
      {U"abcdef", 2, 3, U"bcd"},   {U"abcdef", 2, -1, U"bcdef"}, {U"abcdef", 1, 0, U""},
      {U"abcdef", 5, 10, U"ef"},   {U"abcdef", 6, 1, U"f"},      {U"abcdef", 7, 1, U""},
      {U"abcdef", 0, 2, U"ab"},    {U"abcdef", -4, 2, U"ab"},    {U"", 1, 1, U""},
      {U8("a𝒜b"), 2, 1, U8("𝒜")}, {U"abc", INT64_MAX, 1, U""},  {U"abc", 2, INT64_MAX, U"bc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.s) + " " + std::to_string(c.start) + " " + std::to_string(c.len));
    EXPECT_EQ(fw::Mid(c.s, c.start, c.len), c.want);
  }
}

TEST(Text, InStrPositionsCaseAndByteWise) {
  struct Case {
    int64_t start;
    Text s, find;
    int64_t ci, bw;  // plain search, byte-wise search
  };
  const Case cases[] = {
      {1, U"The cat", U"the", 1, 0},
      {1, U"The cat", U"The", 1, 1},
      {0, U"The cat", U"CAT", 5, 0},  // 0 searches from the first character too
      {2, U"abcabc", U"abc", 4, 4},
      {4, U"abcabc", U"abc", 4, 4},
      {5, U"abcabc", U"abc", 0, 0},
      {-3, U"abc", U"c", 3, 3},
      {99, U"abc", U"c", 0, 0},
      {1, U"abc", U"", 0, 0},  // the empty text is never found
      {1, U"", U"a", 0, 0},
      {1, U"", U"", 0, 0},
      {1, U"ab", U"abc", 0, 0},
      {1, U8("Ä ä"), U8("ä"), 1, 3},
      {1, U8("x𝒜y"), U"y", 3, 3},
      {1, U8("STRASSE Ǆ"), U8("ǆ"), 9, 0},  // one-to-one folding
      {1, U"aaa", U"aa", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.s) + " / " + fw::ToUtf8(c.find) + " from " + std::to_string(c.start));
    EXPECT_EQ(fw::InStr(c.start, c.s, c.find), c.ci);
    EXPECT_EQ(fw::InStrB(c.start, c.s, c.find), c.bw);
    if (c.start == 1) {
      EXPECT_EQ(fw::InStr(c.s, c.find), c.ci);
      EXPECT_EQ(fw::InStrB(c.s, c.find), c.bw);
    }
    const size_t from = c.start <= 1 ? 0 : static_cast<size_t>(c.start - 1);
    const size_t found = fw::Finder(c.find).Find(c.s, from);
    EXPECT_EQ(found == Text::npos ? 0 : static_cast<int64_t>(found) + 1, c.ci);
  }
}

// The finder looks for one character of the searched text and compares the
// rest only there; it must find what InStr finds from every start, whichever
// character it looks for: punctuation, a blank, an ASCII letter (which the
// Kelvin sign and the long s fold to), a character outside ASCII.
TEST(Text, FinderFindsWhatInStrFinds) {
  const Text alphabet = U8("kKsS.. \"(aA\u212A\u017F\u00E4\u00C4\U0001D49C\u01C4\u01C6\t");
  const Text finds[] = {U"k",        U"s.",        U" k. ",       U"(k. ",       U"...",
                        U"\"",       U8("\u212A."), U8("\u00E4"),  U8("\u00C4 "), U8("\U0001D49C."),
                        U8("\u01C5"), U"\t",        U"Ks",         U"a.a",        U"..  "};
  uint32_t seed = 1;
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  for (int round = 0; round < 300; ++round) {
    Text s;
    const size_t len = next() % 70;
    for (size_t i = 0; i < len; ++i) s += alphabet[next() % alphabet.size()];
    for (const Text& find : finds) {
      const fw::Finder finder(find);
      for (size_t from = 0; from <= s.size() + 1; ++from) {
        const int64_t want = fw::InStr(static_cast<int64_t>(from) + 1, s, find);
        const size_t got = finder.Find(s, from);
        ASSERT_EQ(got == Text::npos ? 0 : static_cast<int64_t>(got) + 1, want)
            << fw::ToUtf8(s) << " / " << fw::ToUtf8(find) << " from " << from;
      }
    }
  }
}

// What the finder relies on: a character outside ASCII folds to a character
// outside ASCII or to an ASCII letter, never to other ASCII.
TEST(Text, OnlyLettersFoldIntoAscii) {
  for (char32_t c = 128; c <= 0x10FFFF; ++c) {
    const char32_t f = fw::Fold(c);
    if (f < 128) ASSERT_TRUE((f >= U'a' && f <= U'z') || (f >= U'A' && f <= U'Z')) << uint32_t(c);
  }
}

// Letters and digits of every script, in and outside the basic plane, are
// word characters; blanks, punctuation, marks and surrogate halves are not.
TEST(Text, LetterOrDigit) {
  const struct {
    char32_t c;
    bool expected;
  } cases[] = {
      {U'a', true},      {U'Z', true},      {U'0', true},      {U'9', true},
      {U'_', false},     {U'-', false},     {U' ', false},     {U'.', false},
      {U'@', false},     {U'[', false},     {U'`', false},     {U'{', false},
      {0x00E9, true},    {0x00AD, false},   {0x00B2, true},    {0x0663, true},
      {0x4E2D, true},    {0x2019, false},   {0x0301, false},   {0xD835, false},
      {0x1D400, true},   {0x1F600, false},  {0x110000, false},
  };
  for (const auto& c : cases) EXPECT_EQ(fw::IsLetterOrDigit(c.c), c.expected) << uint32_t(c.c);
}

TEST(Text, ReplaceFirstAndAll) {
  struct Case {
    Text s, find, with;
    Text first, all, allB;
  };
  const Case cases[] = {
      // matches take the replacement's letters, as written
      {U"The the THE", U"the", U"a", U"a the THE", U"a a a", U"The a THE"},
      // no overlap: "aaa" holds one "aa", then "a" is left
      {U"aaa", U"aa", U"b", U"ba", U"ba", U"ba"},
      // no rescan of what a replacement wrote
      {U"  x", U" ", U"  ", U"   x", U"    x", U"    x"},
      {U"abab", U"ab", U"abab", U"ababab", U"abababab", U"abababab"},
      // collapsing runs needs repeats: one pass turns four blanks into two
      {U"a    b", U"  ", U" ", U"a   b", U"a  b", U"a  b"},
      // nothing found, empty find, empty text
      {U"abc", U"x", U"y", U"abc", U"abc", U"abc"},
      {U"abc", U"", U"y", U"abc", U"abc", U"abc"},
      {U"", U"a", U"b", U"", U"", U""},
      // removing
      {U"a.b.c", U".", U"", U"ab.c", U"abc", U"abc"},
      // characters beyond the first plane count as one
      {U8("𝒜x𝒜"), U8("𝒜"), U"-", U8("-x𝒜"), U"-x-", U"-x-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.s) + " / " + fw::ToUtf8(c.find) + " -> " + fw::ToUtf8(c.with));
    EXPECT_EQ(fw::Replace(c.s, c.find, c.with), c.first);
    EXPECT_EQ(fw::ReplaceAll(c.s, c.find, c.with), c.all);
    EXPECT_EQ(fw::ReplaceAllB(c.s, c.find, c.with), c.allB);
  }
  EXPECT_EQ(fw::ReplaceB(U"The the", U"the", U"a"), U"The a");
  EXPECT_EQ(fw::Count(U"aaaa", U"aa"), 2);
  EXPECT_EQ(fw::Count(U"Aa aA", U"aa"), 2);
  EXPECT_EQ(fw::Count(U"abc", U""), 0);
}

TEST(Text, ReplaceAllKeepCaseKeepsTheWritersLetters) {
  struct Case {
    Text s, find, with, want;
  };
  const Case cases[] = {
      // abbreviation protection: only the mark is added
      {U" Dr. Smith and dr. Who", U" dr. ", U" dr..| ", U" Dr..| Smith and dr..| Who"},
      {U" DR. X", U" Dr. ", U" Dr..| ", U" DR..| X"},
      // initials: small letters stay small
      {U" j. Doe and J. Roe", U" J. ", U" J..| ", U" j..| Doe and J..| Roe"},
      // the same letter twice in a row: the second is not found in this pass
      {U" A. a. A. x", U" a. ", U" a..| ", U" A..| a. A..| x"},
      {U" Et Al. 2001", U" et al.", U" et al..|", U" Et Al..| 2001"},
      // nothing found, empty find
      {U"abc", U"x", U"y", U"abc"},
      {U"abc", U"", U"y", U"abc"},
      // same length: letters line up by position, so "N.D." keeps both capitals
      {U"(N.D.) and (n.d.)", U"(n.d.", U"(n/d/", U"(N/D/) and (n/d/)"},
      // the writer's non-ASCII letters are kept too
      {U8(" Ä. b"), U8(" ä. "), U8(" ä..| "), U8(" Ä..| b")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.s) + " / " + fw::ToUtf8(c.find));
    EXPECT_EQ(fw::ReplaceAllKeepCase(c.s, c.find, c.with), c.want);
  }
}

TEST(Text, SplitKeepsEmptyPieces) {
  struct Case {
    Text s, sep;
    std::vector<Text> ci, bw;
  };
  const Case cases[] = {
      {U"a,b,c", U",", {U"a", U"b", U"c"}, {U"a", U"b", U"c"}},
      {U",a,,b,", U",", {U"", U"a", U"", U"b", U""}, {U"", U"a", U"", U"b", U""}},
      {U"", U",", {}, {}},  // an empty text gives no pieces
      {U",", U",", {U"", U""}, {U"", U""}},
      {U"abc", U",", {U"abc"}, {U"abc"}},
      {U"a. b. c", U". ", {U"a", U"b", U"c"}, {U"a", U"b", U"c"}},
      {U"aXbxc", U"x", {U"a", U"b", U"c"}, {U"aXb", U"c"}},
      {U"aaa", U"aa", {U"", U"a"}, {U"", U"a"}},  // separators do not overlap
      {U"a\n\nb", U"\n", {U"a", U"", U"b"}, {U"a", U"", U"b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.s) + " at " + fw::ToUtf8(c.sep));
    EXPECT_EQ(fw::Split(c.s, c.sep), c.ci);
    EXPECT_EQ(fw::SplitB(c.s, c.sep), c.bw);
  }
}

TEST(Text, TrimCompareCase) {
  EXPECT_EQ(fw::Trim(U"  a b  "), U"a b");
  EXPECT_EQ(fw::LTrim(U"  a "), U"a ");
  EXPECT_EQ(fw::RTrim(U" a  "), U" a");
  EXPECT_EQ(fw::Trim(U"    "), U"");
  EXPECT_EQ(fw::Trim(U"\ta\n"), U"\ta\n");  // only blanks are trimmed

  struct Case {
    Text a, b;
    int cmp;
  };
  const Case cases[] = {
      {U"abc", U"ABC", 0}, {U"abc", U"abd", -1}, {U"b", U"A", 1}, {U"ab", U"abc", -1},
      {U"", U"", 0},       {U8("ÉTÉ"), U8("été"), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.a) + " vs " + fw::ToUtf8(c.b));
    EXPECT_EQ(fw::Compare(c.a, c.b), c.cmp);
    EXPECT_EQ(fw::Eq(c.a, c.b), c.cmp == 0);
  }
  EXPECT_EQ(fw::Lower(U8("AbÇ")), U8("abç"));
  EXPECT_EQ(fw::Upper(U8("abç")), U8("ABÇ"));
}

TEST(Text, CharactersCodesAndDecimalText) {
  EXPECT_EQ(fw::Chr(65), U"A");
  EXPECT_EQ(fw::Chr(0x1D49C), U8("𝒜"));
  EXPECT_EQ(fw::Asc(U"A"), 65u);
  EXPECT_EQ(fw::Asc(U8("𝒜z")), 0x1D49Cu);
  EXPECT_EQ(fw::Asc(U""), 0u);
  EXPECT_EQ(fw::Str(0), U"0");
  EXPECT_EQ(fw::Str(-42), U"-42");
  EXPECT_EQ(fw::Str(INT64_MIN), U"-9223372036854775808");
}

TEST(Text, NumericAndValue) {
  struct Case {
    Text s;
    bool numeric;
    double val;
  };
  const Case cases[] = {
      {U"5", true, 5},
      {U"2.9", true, 2.9},
      {U" -3.5 ", true, -3.5},
      {U"+7", true, 7},
      {U".5", true, 0.5},
      {U"5.", true, 5},
      {U"1e3", true, 1000},
      {U"1E-2", true, 0.01},
      {U"12abc", false, 12},
      {U"abc", false, 0},
      {U"", false, 0},
      {U" ", false, 0},
      {U"-", false, 0},
      {U".", false, 0},
      {U"1e", false, 1},
      {U"1.2.3", false, 1.2},
      {U"1,5", false, 1},
      {U"inf", false, 0},
      {U"infinity", false, 0},
      {U"nan", false, 0},
      {U"1e400", true, DBL_MAX},  // saturates
      {U"-1e400", true, -DBL_MAX},
      {U"1e-400", true, 0},
      {U"0.0001e-400", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.s));
    EXPECT_EQ(fw::IsNumeric(c.s), c.numeric);
    EXPECT_DOUBLE_EQ(fw::Val(c.s), c.val);
  }
}

TEST(Text, ValDoesNotDependOnTheLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = old ? old : "C";
  // A decimal-comma locale, where one exists on the machine.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
    EXPECT_DOUBLE_EQ(fw::Val(U"2.9"), 2.9);
    EXPECT_TRUE(fw::IsNumeric(U"2.9"));
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_DOUBLE_EQ(fw::Val(U"2.9"), 2.9);
}

TEST(Text, ToInt64TruncatesAndSaturates) {
  struct Case {
    double v;
    int64_t want;
  };
  const Case cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {0.0, 0},
      {1e300, std::numeric_limits<int64_t>::max()},
      {-1e300, std::numeric_limits<int64_t>::min()},
      {9.3e18, std::numeric_limits<int64_t>::max()},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<int64_t>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(fw::ToInt64(c.v), c.want);
  }
}

TEST(Text, AsciiAndLineEnds) {
  EXPECT_EQ(fw::ToASCII(U8("café ‘x’")), U"caf? ?x?");
  struct Case {
    Text s, want;
  };
  const Case cases[] = {
      {U"a\r\nb", U"a\nb"}, {U"a\rb", U"a\nb"},       {U"a\nb", U"a\nb"},  {U"a\n\rb", U"a\n\nb"},
      {U"\r\r\n", U"\n\n"}, {U"", U""},               {U"\r", U"\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(fw::ReplaceLineEndings(c.s, U"\n"), c.want);
  EXPECT_EQ(fw::ReplaceLineEndings(U"a\r\nb\nc", U"|"), U"a|b|c");
  EXPECT_EQ(fw::EndOfLine, U"\n");
}

TEST(Text, Utf8AndQStringRoundTrip) {
  const Text t = U8("plain ‘quotes’ é 𝒜 \t\n end");
  EXPECT_EQ(fw::FromUtf8(fw::ToUtf8(t)), t);
  EXPECT_EQ(fw::FromQ(fw::ToQ(t)), t);
  // Invalid bytes and overlong forms become U+FFFD, one per bad byte.
  EXPECT_EQ(fw::FromUtf8("a\xff" "b"), U"a\uFFFDb");
  EXPECT_EQ(fw::FromUtf8("\xc0\xaf"), U"\uFFFD\uFFFD");
  EXPECT_EQ(fw::FromUtf8("\xe2\x80"), U"\uFFFD\uFFFD");
}

}  // namespace
