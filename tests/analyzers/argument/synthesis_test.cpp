// Synthesis of sources: paragraphs that cite two different years (or n.d.
// and a year) in a long author-date paper; fewer than four is an issue.
#include <gtest/gtest.h>

#include <vector>

#include "argument_fixture.h"

namespace {

// Written on a run's page only when a long paper passes the gate but no paragraph shows synthesis.
// A single check always puts it before the listed paragraphs, so a check that stops early still
// returns it, followed only by line ends.
const Text kMessage =
    U"Synthesis Issue: Most papers above 1000 words have multiple paragraphs demonstrating 'synthesis.' If "
    U"Quillora could detect any paragraphs with synthesis, they are provided below. Please see 'explanations' "
    U"menu for more details.";

// Paragraphs of a prepared text (each ends in ". ").
#define TWO_YEARS "Smith (2010) found this. Jones (2015) agreed. Both were right. "
// The same year cited twice is still one year, so this paragraph never counts and the first case
// leaves it out of the listing.
#define SAME_YEAR_TWICE "Lee (2015) found this. Lee (2015) said it again. It was so. "
// The first case shows that 1999 is not taken as a second year, so only 2005 remains and the
// paragraph is not listed. The 2023 in the next paragraph is passed over the same way.
#define YEAR_BEFORE_2000 "Kim (1999) found this. Kim (2005) agreed. It was so. "
#define YEAR_AFTER_2022 "Park (2005) found this. Park (2023) agreed. It was so. "
// An "n.d." after a comma serves as the second date, so with 2015 this paragraph is listed. The
// "n/d/" form below is not.
#define NO_DATE_AFTER_COMMA "Cho (Cho, n.d.) found this. Cho (2015) agreed. It was so. "
#define NO_DATE_MARK "Ray (n/d/) found this. Ray (2015) agreed. It was so. "
// This paragraph has only two sentence ends. It is listed at customNoSent 2 and left out at 3, so
// a paragraph needs at least customNoSent sentences.
#define TWO_PERIODS "Smith (2010) and Jones (2015) agree. Both were right. "
// The 2015 at the start of 20150 is still read as a year, so together with 2012 the paragraph
// counts.
#define LONGER_NUMBER "Ng (20150) found this. Ng (2012) agreed. It was so. "
// At customNoSent 3 the protected period in "al..|" counts as a third sentence end. The listing
// shows it as ". " with the tilde dropped, as PROTECTED_SHOWN spells it.
#define PROTECTED "Smith et al..| (2010) and Jones (2015) agree~. Fine. "
#define PROTECTED_SHOWN "Smith et al. (2010) and Jones (2015) agree. Fine. "
// Years without parentheses still count, as long as some paragraph of the text has a parenthesis
// (see the last case).
#define NO_PARENS "Smith 2010 found this. Jones 2015 agreed. Both were right. "

struct Case {
  const char* name;
  std::vector<const char*> paragraphs;  // after a filler paragraph
  int64_t words;                        // words of the whole text
  // The least number of sentences a paragraph needs before it is examined.
  int64_t customNoSent;
  // The number of paragraphs found, which the frequency row reports. A page needs 1 to 3; 4 or
  // more means no issue.
  int64_t count;
  const char* body;  // the paragraphs listed, each framed by line ends
  // A paper that passes the gate with no paragraph of synthesis: a run's page
  // holds the single check's message.
  bool messagePage = false;
};

// The last five cases trace the gate. At 999 words the check stops and at 1000 it runs. A
// bracketed number such as "[1]", or a text with no parenthesis at all, also stops it, even when a
// paragraph shows two years.
const std::vector<Case> kCases = {
    {"years, repeats, ranges and no-date forms",
     {TWO_YEARS, SAME_YEAR_TWICE, YEAR_BEFORE_2000, YEAR_AFTER_2022, NO_DATE_AFTER_COMMA, NO_DATE_MARK, TWO_PERIODS},
     1200, 3, 2, "\n" TWO_YEARS "\n\n\n" NO_DATE_AFTER_COMMA "\n\n"},
    {"two periods pass at 2",
     {TWO_YEARS, SAME_YEAR_TWICE, YEAR_BEFORE_2000, YEAR_AFTER_2022, NO_DATE_AFTER_COMMA, NO_DATE_MARK, TWO_PERIODS},
     1200, 2, 3, "\n" TWO_YEARS "\n\n\n" NO_DATE_AFTER_COMMA "\n\n\n" TWO_PERIODS "\n\n"},
    {"year inside a longer number", {LONGER_NUMBER}, 1200, 3, 1, "\n" LONGER_NUMBER "\n\n"},
    {"protected periods count and read back, tilde removed", {PROTECTED}, 1200, 3, 1, "\n" PROTECTED_SHOWN "\n\n"},
    {"three paragraphs all listed", {TWO_YEARS, SAME_YEAR_TWICE, LONGER_NUMBER, PROTECTED}, 1200, 3, 3,
     "\n" TWO_YEARS "\n\n\n" LONGER_NUMBER "\n\n\n" PROTECTED_SHOWN "\n\n"},
    {"four paragraphs are no issue", {TWO_YEARS, NO_DATE_AFTER_COMMA, LONGER_NUMBER, PROTECTED}, 1200, 3, 4, ""},
    {"no paragraph shows synthesis", {SAME_YEAR_TWICE, YEAR_BEFORE_2000, YEAR_AFTER_2022}, 1200, 3, 0, "",
     true},
    {"999 words are too few", {TWO_YEARS}, 999, 3, 0, ""},
    {"1000 words are enough", {TWO_YEARS}, 1000, 3, 1, "\n" TWO_YEARS "\n\n"},
    {"a numbered citation stops the check", {TWO_YEARS, "See [1] for more. Aa aa. Bb bb. "}, 1200, 3, 0, ""},
    {"no parenthesis stops the check", {NO_PARENS}, 1200, 3, 0, ""},
    {"one parenthesis anywhere is enough", {NO_PARENS, "An aside (truly). Aa aa. Bb bb. "}, 1200, 3, 1,
     "\n" NO_PARENS "\n\n"},
};

class SynthesisCases : public ArgumentTest, public ::testing::WithParamInterface<Case> {
 protected:
  // The whole text gets c.words words, and customNoSent is set only after the paragraphs are
  // prepared.
  void Prepare(const Case& c) {
    ASSERT_NO_FATAL_FAILURE(PrepareParagraphs(c.paragraphs, c.words));
    Window1::customNoSent = c.customNoSent;
  }
};

TEST_P(SynthesisCases, RunStep) {
  const Case& c = GetParam();
  Prepare(c);
  // Kept to prove that the check leaves the shared prepared text exactly as it found it.
  const Text before = Window1::workingtext;
  RunStep(&Window1::Synthesis);
  const Text page =
      U"^Quillora: Synthesis^\n\n" + (c.messagePage ? kMessage + U"\n\n" : U8(c.body));
  ASSERT_NO_FATAL_FAILURE(
      ExpectPageAndBlock(c.messagePage || (c.count >= 1 && c.count <= 3), page, page));
  // The row carries the count even when it is 0, and the submenu ends as "Last Algorithm".
  ExpectRunStepState(U"Quillora: Synthesis\t" + fw::Str(c.count) + U"\n",
                     U"Synthesis", U"Last Algorithm");
  EXPECT_EQ(Window1::workingtext, before);
}

TEST_P(SynthesisCases, SingleCheck) {
  const Case& c = GetParam();
  Prepare(c);
  RunSingle(&Window1::Synthesis, U"Synthesis");
  // Below 4 the output is the message and then the body, even when the gate stopped the check and
  // the body is empty.
  ExpectOnlySingleOutput(
      c.count >= 4 ? Text(U"No issues identified.") : kMessage + U"\n\n" + U8(c.body) + U"\n\n",
      U"Last Algorithm");
}

INSTANTIATE_TEST_SUITE_P(Table, SynthesisCases, ::testing::ValuesIn(kCases), CaseName<Case>);

TEST_F(ArgumentTest, SynthesisMessageAloneWhenNothingShowsSynthesis) {
  // The text is too short for the gate, yet the single check still returns the message, with an
  // empty body between its line ends.
  Window1::workingtext = U" Too short (2010, 2015). Aa aa. Bb bb. Cc cc. ";
  RunSingle(&Window1::Synthesis, U"Synthesis");
  EXPECT_EQ(Window1::singleMethodOutput, kMessage + U"\n\n\n\n");
}

TEST_F(ArgumentTest, SynthesisAppendsAfterEarlierOutput) {
  // Each shared output must grow by this check's part; none of the earlier entries is replaced.
  w->results.push_back(U"earlier page");
  Window1::ProcessEverythingTextResult = U"earlier block";
  Window1::QFResultTxt = U"earlier row\n";
  Window1::workingtext = PreparedText({U8(TWO_YEARS)}, 1200);
  RunStep(&Window1::Synthesis);
  ASSERT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->results[1], U"^Quillora: Synthesis^\n\n\n" + U8(TWO_YEARS) + U"\n\n");
  EXPECT_EQ(Window1::ProcessEverythingTextResult,
            U"earlier block^Quillora: Synthesis^\n\n\n" + U8(TWO_YEARS) + U"\n\n");
  EXPECT_EQ(Window1::QFResultTxt, U"earlier row\nQuillora: Synthesis\t1\n");
}

TEST_F(ArgumentTest, SynthesisFillsAnEmptyTextAndStillEndsTheGroup) {
  // The prepared text is empty, so the check first fills it from the input box. This short text
  // writes no page, but it still writes a zero row and ends the group.
  w->inputtext->SetText(U"A short text (2010).");
  Window1::workingtext.clear();
  RunStep(&Window1::Synthesis);
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Synthesis\t0\n");
  EXPECT_EQ(Window1::CheckALLsubmenu, U"Last Algorithm");
}

}  // namespace
