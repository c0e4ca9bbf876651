/*
 * Runs the symbol-issues analyzer over a table of texts twice, once as a run step and once as a
 * single check, with workingtext as the input each time. As a run step it must append a titled
 * findings block to ProcessEverythingTextResult and a count row to QFResultTxt, add no page to
 * results, and leave workingtext as given. As a single check it must put the bare findings, or a
 * no-issues line, in singleMethodOutput. Three fixed tests cover blanks before periods, outputs
 * left by earlier steps, and an empty workingtext.
 */
#include "reference_fixture.h"

namespace {

// Three colons over two sentences mark both sentences. The blank that opens the text stays on the
// first sentence, so entry 1 shows two blanks after its number.
const Text kThreeColons = U" Note this: one thing: two things. And also this: three things here. ";
// Each entry is a newline, its number, the sentence and a blank line, and one more newline closes
// the list.
const Text kThreeColonsOutput =
    U"\n1.  Note this: one thing: two things.\n\n2. And also this: three things here.\n\n\n";
const Text kTitle = U"^Quillora: Symbols^";
const Text kRowLabel = U"Quillora: Symbols\t";

struct SymbolCase {
  const char* name;
  Text text;
  Text expectedOutput;  // empty when nothing is found
  // In every table row this equals the number of listed sentences, and it is 0 when nothing is
  // listed.
  int64_t expectedCount;
};

// Every TEST_P below runs once per table row, and GetParam gives that row.
class SymbolsIssuesCases : public ReferenceAnalyzerTest,
                           public ::testing::WithParamInterface<SymbolCase> {};

TEST_P(SymbolsIssuesCases, RunStepWritesBlockAndRowButNoPage) {
  const SymbolCase& c = GetParam();
  Window1::workingtext = c.text;
  w->SymbolsIssues();

  EXPECT_TRUE(w->results.empty());
  // With no findings the block stays empty, title included. Otherwise the title and a blank line
  // come before the entries.
  EXPECT_EQ(Window1::ProcessEverythingTextResult,
            c.expectedOutput.empty() ? Text() : kTitle + U"\n\n" + c.expectedOutput);
  // The row is written even when the count is 0.
  ExpectRunStepState(kRowLabel + fw::Str(c.expectedCount) + U"\n", U"Symbol Issues", U"");
  EXPECT_EQ(Window1::workingtext, c.text);  // marks never reach the shared text
}

TEST_P(SymbolsIssuesCases, SingleCheckLeavesOutputOnly) {
  const SymbolCase& c = GetParam();
  Window1::workingtext = c.text;
  AsSingleCheck(U"Symbol Issues");
  w->SymbolsIssues();

  EXPECT_EQ(Window1::singleMethodOutput,
            c.expectedOutput.empty() ? Text(U"No issues identified.") : c.expectedOutput);
  ExpectNothingOfARun();
}

// The lambda names each instance after its row, so names must stay unique and use only letters,
// digits and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(
    Table, SymbolsIssuesCases,
    ::testing::Values(
        SymbolCase{"ThreeColonsTwoSentences", kThreeColons, kThreeColonsOutput, 2},
        SymbolCase{"TwoColonsTwoSemicolons", U" First: a list; of things. Then: more; here. ", U"",
                   0},
        // Only the semicolons are overused: the colon-only sentence stays out.
        SymbolCase{"ThirdSemicolonMarksOnlySemicolons",
                   U" First: a list; of things. Then: more here. Last; one; more. ",
                   U"\n1.  First: a list; of things.\n\n2. Last; one; more.\n\n\n", 2},
        SymbolCase{"SymbolsWithoutBlankNeverCount",
                   U" At 10:30 and 11:15 and 12:00 we met. Items a;b;c;d were there. R&D and R&D "
                   U"and R&D grew. ",
                   U"", 0},
        SymbolCase{"AmpersandFollowedByBlank",
                   U" Varnel & Ostrik agree. Varnel & Ostrik wrote more. Also Varnel & Ostrik "
                   U"said so. ",
                   U"\n1.  Varnel & Ostrik agree.\n\n2. Varnel & Ostrik wrote more.\n\n3. Also "
                   U"Varnel & Ostrik said so.\n\n\n",
                   3},
        // Quotes, parentheses and the two connectives (in any letter case)
        // keep a sentence out, though its symbols still count.
        SymbolCase{"ExcludedSentences",
                   U" See: this (one). He said: \"go\". Thus: therefore, no. Yes: However, no. "
                   U"Plain: here it is. ",
                   U"\n1. Plain: here it is.\n\n\n", 1},
        SymbolCase{"AllSentencesExcluded",
                   U" See: this (one). He said: \"go\". Thus: therefore, no. ", U"", 0},
        // Lengths are taken with the marks: "X:~ y" has 5 characters, "Ab:~ c" 6.
        SymbolCase{"PiecesOfFiveCharactersNeverListed", U" Long one: here it is. X: y. Ab: c. ",
                   U"\n1.  Long one: here it is.\n\n2. Ab: c.\n\n\n", 2},
        SymbolCase{"MarkedParagraphWithoutSentenceEnd", U" List: a: b: c", U"", 0},
        SymbolCase{"MarkedParagraphEndingInBarePeriod", U"List: one: two: three.", U"", 0},
        SymbolCase{"FinalPeriodTakenOffLastPiece", U" One: two: three. Four: five here.",
                   U"\n1.  One: two: three.\n\n2. Four: five here.\n\n\n", 2},
        SymbolCase{"NumberedThroughParagraphs",
                   kThreeColons + U"\n\nPlain words here. \n\nVarnel & Ostrik & Lee agree. Then "
                                  U"(Varnel & Ostrik, 2007) said. ",
                   kThreeColonsOutput + U"\n3. Varnel & Ostrik & Lee agree.\n\n\n", 3},
        SymbolCase{"WriterTildeListsItsSentence",
                   U" A: b: c: d here. Plain approx~5 words. ",
                   U"\n1.  A: b: c: d here.\n\n2. Plain approx~5 words.\n\n\n", 2},
        SymbolCase{"ProtectedPeriodReadBack", U" Dr..| Quenby: one: two: three. Next. ",
                   U"\n1.  Dr. Quenby: one: two: three.\n\n\n", 1},
        SymbolCase{"NoFinding", U" Plain text here. Nothing else. ", U"", 0},
        SymbolCase{"EmptyInputText", U" ", U"", 0}),
    [](const ::testing::TestParamInfo<SymbolCase>& i) { return std::string(i.param.name); });

// The blanks before a period are tidied in the check's own copy only.
TEST_F(ReferenceAnalyzerTest, SymbolsLeavesThePreparedTextAsItWas) {
  // The second paragraph, with blanks before its periods, adds no finding, so the row still counts
  // 2.
  const Text prepared = kThreeColons + U"\n\nA gap  . here and  . there. ";
  Window1::workingtext = prepared;
  w->SymbolsIssues();
  EXPECT_EQ(Window1::workingtext, prepared);
  EXPECT_EQ(Window1::QFResultTxt, kRowLabel + U"2\n");
}

TEST_F(ReferenceAnalyzerTest, SymbolsAppendsAfterEarlierBlocks) {
  Window1::workingtext = kThreeColons;
  // These are outputs of an earlier step; the new block and row must follow them, not replace
  // them.
  Window1::ProcessEverythingTextResult = U"earlier block";
  Window1::QFResultTxt = U"earlier\t0\n";
  w->results.push_back(U"earlier page");
  w->SymbolsIssues();
  EXPECT_EQ(Window1::ProcessEverythingTextResult,
            U"earlier block" + kTitle + U"\n\n" + kThreeColonsOutput);
  EXPECT_EQ(Window1::QFResultTxt, U"earlier\t0\n" + kRowLabel + U"2\n");
  // The page pushed beforehand is still the only one, because the run step adds none.
  ASSERT_EQ(w->results.size(), 1u);
}

TEST_F(ReferenceAnalyzerTest, SymbolsFillsAnEmptyWorkingText) {
  // workingtext is emptied while the input box holds text, so the check has to take its text from
  // the box.
  w->inputtext->SetText(U"One: two: three.");
  Window1::workingtext.clear();
  w->SymbolsIssues();
  EXPECT_FALSE(Window1::workingtext.empty());
}

}  // namespace
