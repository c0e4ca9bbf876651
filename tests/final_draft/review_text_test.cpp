// The review's texts, worked out by hand from the block and report formats.
#include <gtest/gtest.h>

#include "final_draft/review_text.h"
#include "test_support.h"

using fw::Text;

namespace {

// Checks the review's text builders against strings worked out by hand from the block and report
// formats. Every expected string assumes a single \n as the line end, and the first test asserts
// that before any comparison relies on it. Table cases pass their input through ToUtf8 into the
// failure output.
const Text kDashes = U"------------------------------------";  // 36

TEST(ReviewText, LineEndIsTheOneTheseCasesAssume) { ASSERT_EQ(fw::EndOfLine, Text(U"\n")); }

TEST(ReviewText, ResponseBlocks) {
  struct Case {
    Text page, answer, expected;
  } cases[] = {
      {U"Page", U"An answer.", U"Page\n\nStudent Response\n\nAn answer.\n\n"},
      {U"Page", U"", U"Page\n\nStudent Response\n\n\n\n"},
      {U"", U"", U"\n\nStudent Response\n\n\n\n"},
      {U"Quillora: X\n\n1. a", U" my comment", U"Quillora: X\n\n1. a\n\nStudent Response\n\n my comment\n\n"},
  };
  // Between the page, the heading and the answer there are two line ends each, and two more follow
  // the answer, so an empty page and an empty answer still give six line ends.
  for (const Case& c : cases) EXPECT_EQ(review::ResponseBlock(c.page, c.answer), c.expected);
}

TEST(ReviewText, FiledBlockWrapsTheContentAndEndsWithTwoSeparators) {
  EXPECT_EQ(kDashes.size(), 36u);
  EXPECT_EQ(review::kSeparator, kDashes);
  EXPECT_EQ(review::FiledBlock(U"X"), U"\n\nX\n\n" + kDashes + U"\n" + kDashes + U"\n\n");
  EXPECT_EQ(review::FiledBlock(U""), U"\n\n\n\n" + kDashes + U"\n" + kDashes + U"\n\n");
}

TEST(ReviewText, ReportHeader) {
  const Text expected =
      U"~Your Final Report is ready to be sent to your instructor.\n"
      U" You should paste it into a Word document and send it via email or however your instructor "
      U"has requested.\n"
      U" Once you have done so, you can CLOSE this window.\n\n"
      U"                                                                                 "
      U"FINAL REPORT~\n\n";
  EXPECT_EQ(review::ReportHeader(), expected);
  // The blanks before FINAL REPORT: 81.
  const Text h = review::ReportHeader();
  // from is the start of the padding line, just after the first blank line; the distance from
  // there to FINAL REPORT counts its blanks.
  const size_t from = h.find(U"\n\n") + 2;
  EXPECT_EQ(h.find(U"FINAL REPORT") - from, 81u);
}

TEST(ReviewText, TildeSpans) {
  struct Case {
    Text text;
    int64_t open, close, length;
    bool paired;
  } cases[] = {
      {U"", 0, 0, 0, false},
      {U"no tilde", 0, 0, 0, false},
      {U"~", 1, 0, 0, false},
      {U"a ~ b", 3, 0, 0, false},
      {U"~Key: value~", 1, 12, 11, true},
      {U"x~a~b~", 2, 4, 2, true},
      {U"~~", 1, 2, 1, true},
  };
  for (const Case& c : cases) {
    // open is the 1-based place of the first tilde and close that of the next one, each 0 when
    // missing. Length is close - open, or 0 when unpaired, and Paired holds when a second tilde
    // exists. For example, "x~a~b~" gives open 2, close 4 and length 2.
    const review::TildeSpan s = review::FindTildeSpan(c.text);
    EXPECT_EQ(s.open, c.open) << fw::ToUtf8(c.text);
    EXPECT_EQ(s.close, c.close) << fw::ToUtf8(c.text);
    EXPECT_EQ(s.Length(), c.length) << fw::ToUtf8(c.text);
    EXPECT_EQ(s.Paired(), c.paired) << fw::ToUtf8(c.text);
  }
}

TEST(ReviewText, CaretsAndTildes) {
  // Every caret goes, paired or not; the lone trailing one leaves only the blank before it.
  EXPECT_EQ(review::WithoutCarets(U"^Quillora: X^\nbody ^w^ ^"), U"Quillora: X\nbody w ");
  EXPECT_EQ(review::WithoutCarets(U"plain"), U"plain");
  EXPECT_EQ(review::TildesToBlanks(U"~a~~b"), U" a  b");
}

TEST(ReviewText, PageLabels) {
  EXPECT_EQ(review::FirstPageLabel(1, 5), U"\n1  of  5");
  EXPECT_EQ(review::FirstPageLabel(12, 130), U"\n12  of  130");
  struct Case {
    Text title;
    int64_t page, count;
    Text expected;
  } cases[] = {
      {U"", 2, 2, U"\n 2  of  2"},
      {U" Key: value", 2, 3, U" value\n 2  of  3"},
      {U" no colon", 1, 4, U" no colon\n 1  of  4"},
      {U"a:b:c", 10, 11, U"b:c\n 10  of  11"},
      {U"ends with:", 3, 3, U"\n 3  of  3"},
  };
  // The label keeps what follows the title's first colon, or all of it when there is none, then
  // adds a line end, a blank and "page  of  count". For example, "a:b:c" on page 10 of 11 gives
  // "b:c\n 10  of  11".
  for (const Case& c : cases)
    EXPECT_EQ(review::LaterPageLabel(c.title, c.page, c.count), c.expected) << fw::ToUtf8(c.title);
}

}  // namespace
