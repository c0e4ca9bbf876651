/*
 * Checks Window1::QuestionMarkIssues against a table of prepared texts. Each case sets the shared
 * working text, calls the check, and compares page and block with a numbered list of the sentences
 * the check quotes, or with nothing. Every case also expects the working text back unchanged, no
 * frequency row, the display name stored and no group-end mark. Two more tests show that the check
 * ignores single-check state and that a repeat call lists the same sentences again.
 */
#include "reference_fixture.h"

namespace {

// Page and block both open with this title and an empty line before the list.
const Text kTitle = U"^Question Mark Issues^";

struct QuestionCase {
  const char* name;
  Text text;
  Text expectedOutput;  // empty when nothing is found
};

class QuestionMarkIssuesCases : public ReferenceAnalyzerTest,
                                public ::testing::WithParamInterface<QuestionCase> {};

// The text's leading blank carries into the first listed sentence, so those rows read "1.  " with
// two blanks, while a paragraph after an empty line gives "2. " with one.
TEST_P(QuestionMarkIssuesCases, WritesPageAndBlockAndLeavesThePreparedText) {
  const QuestionCase& c = GetParam();
  Window1::workingtext = c.text;
  w->QuestionMarkIssues();

  // The tildes mark the check's own copy only.
  EXPECT_EQ(Window1::workingtext, c.text);
  // The flag tells the helper whether any finding is expected; page and block must then both equal
  // the title, an empty line and the list.
  ASSERT_NO_FATAL_FAILURE(ExpectPageAndBlock(
      !c.expectedOutput.empty(),
      kTitle + U"\n\n" + c.expectedOutput,
      kTitle + U"\n\n" + c.expectedOutput));
  EXPECT_EQ(Window1::QFResultTxt, U"");  // no frequency row
  EXPECT_EQ(w->currentAlgortihm, U"Question Mark Issues");
  EXPECT_EQ(Window1::CheckALLsubmenu, U"");
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuestionMarkIssuesCases,
    ::testing::Values(
        QuestionCase{"PeriodAfterStraightQuote", U" First he said \"go\". Then we left. ",
                     U"1.  First he said \"go\".\n\n"},
        QuestionCase{"CommaAfterStraightQuote", U" He said \"go\", then left. Then we left. ",
                     U"1.  He said \"go\", then left.\n\n"},
        QuestionCase{"PeriodAfterCurlyQuote", U8(" He said \u201cgo\u201d. Then we left. "),
                     U8("1.  He said \u201cgo\u201d.\n\n")},
        QuestionCase{"CommaAfterCurlyQuote", U8(" He said \u201cgo\u201d, then left. Then we left. "),
                     U8("1.  He said \u201cgo\u201d, then left.\n\n")},
        // One sentence gives two pieces: too few.
        QuestionCase{"OneSentenceParagraph", U" He said \"go\", then \"stop\". ", U""},
        QuestionCase{"QuoteEndMarkKept", U" He said \"go._|\". Then we left. ", U"1.  He said \"go._|\".\n\n"},
        QuestionCase{"WriterTildeListsItsSentence", U" A~b here. Then more. ", U"1.  Ab here.\n\n"},
        QuestionCase{"NumberedThroughParagraphs",
                     U" First he said \"go\". Then we left. \n\nSecond \"stop\", she said. Third "
                     U"\"wait\". ",
                     U"1.  First he said \"go\".\n\n2. Second \"stop\", she said.\n\n3. Third "
                     U"\"wait\".\n\n"},
        QuestionCase{"ProtectedPeriodReadBack", U" Dr..| Quenby said \"go\". Then we left. ",
                     U"1.  Dr. Quenby said \"go\".\n\n"},
        QuestionCase{"FinalPeriodTakenOff", U" One. He said \"go\". Done \"now\".",
                     U"1. He said \"go\".\n\n2. Done \"now\".\n\n"},
        QuestionCase{"QuoteInsideSentenceNotFollowedByPunctuation",
                     U" He said \"go\" and left. Then we left. ", U""},
        QuestionCase{"EmptyWorkingTextStaysEmpty", U"", U""}),
    [](const ::testing::TestParamInfo<QuestionCase>& i) { return std::string(i.param.name); });

// A raised single-check flag and its output are left alone: the check still adds a page, as a run
// step does.
TEST_F(ReferenceAnalyzerTest, QuestionMarkIgnoresSingleCheckState) {
  Window1::workingtext = U" First he said \"go\". Then we left. ";
  Window1::singleMethodCalled = true;
  Window1::singleMethodOutput = U"untouched";
  w->QuestionMarkIssues();
  EXPECT_TRUE(Window1::singleMethodCalled);
  EXPECT_EQ(Window1::singleMethodOutput, U"untouched");
  ASSERT_EQ(w->results.size(), 1u);
  EXPECT_EQ(w->currentAlgortihm, U"Question Mark Issues");
}

// The tildes go into the check's own copy: a second call finds the prepared
// text as it was and lists the same.
TEST_F(ReferenceAnalyzerTest, QuestionMarkSecondCallListsTheSame) {
  const Text prepared = U" First he said \"go\". Then we left. ";
  Window1::workingtext = prepared;
  w->QuestionMarkIssues();
  // The second call must meet the same unmarked text as the first, so it lists the same sentence.
  w->QuestionMarkIssues();
  EXPECT_EQ(Window1::workingtext, prepared);
  ASSERT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->results[1], kTitle + U"\n\n1.  First he said \"go\".\n\n");
  // The block gathers both pages end to end, with nothing between them.
  EXPECT_EQ(Window1::ProcessEverythingTextResult,
            kTitle + U"\n\n1.  First he said \"go\".\n\n" + kTitle +
                U"\n\n1.  First he said \"go\".\n\n");
}

}  // namespace
