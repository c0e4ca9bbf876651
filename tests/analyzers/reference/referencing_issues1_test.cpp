/*
 * Tests Window1::ReferencingIssues1, shown as Missing References, which lists each two
 * neighbouring long paragraphs that hold no citation; Entry builds the expected listing of one
 * such pair. The first table runs each prepared text as a run step and as a single check. A second
 * table walks each of the three long-paragraph limits, exactly at and just under its value.
 * Further tests cover marks read back in entries, output appended after earlier output, and an
 * empty working text.
 */
#include "reference_fixture.h"

namespace {

// Long paragraphs: at least 100 characters, 10 words and 5 period pieces,
// none holding "(".
const Text kA =
    U"Alpha studies show growth in reading. Alpha results hold for many pupils. Alpha trends "
    U"repeat each year. Alpha data come from schools. ";
// kB and kC meet all three limits too, so any two of kA, kB and kC in a row form a pair.
const Text kB =
    U"Beta lessons run for six weeks. Beta teachers plan every unit. Beta pupils write short "
    U"essays. Beta marks rise over time. ";
const Text kC =
    U"Gamma tests were given twice. Gamma scores were higher later. Gamma groups were kept small. "
    U"Gamma notes were kept daily. ";
// Long, but with a citation.
const Text kCited =
    U"Cited work shows gains in reading (Varnel, 2007). Cited results hold. Cited trends repeat. "
    U"Cited data come from schools. ";
// Seven period pieces.
const Text kSeven =
    U"Eta one is here. Eta two is here. Eta three is here. Eta four is here. Eta five is here. "
    U"Eta six is here. ";

// Title of page and block; the row label holds the frequency row up to the pair count.
const Text kTitle = U"^Quillora: Missing References^";
const Text kRowLabel = U"Quillora: Missing References\t";

// Layout of one listed pair, exactly as the check writes it: two blanks after the first label and
// one line break after it, but an empty line after the second label.
Text Entry(const Text& first, const Text& second) {
  return U"Example\n\nParagraph  1 \n" + first + U"\n\nParagraph 2 \n\n" + second + U"\n\n";
}

using PairCase = ReferenceCase;

// Nothing follows the findings in the block, and the run step leaves no group-end mark.
const ReferenceLayout kLayout{kTitle, U"\n\n", U"", kRowLabel, U"Missing References", U""};

class ReferencingIssues1Cases : public ReferenceCaseTest {};

TEST_P(ReferencingIssues1Cases, RunStepWritesPageBlockAndRow) {
  RunCase(&Window1::ReferencingIssues1);
  ExpectRunStepOutputs(kLayout);
}

// A single check writes only the single output: no page, block or row.
TEST_P(ReferencingIssues1Cases, SingleCheckLeavesOutputOnly) {
  const PairCase& c = GetParam();
  RunCaseAsSingleCheck(&Window1::ReferencingIssues1, U"Missing References");

  EXPECT_EQ(Window1::singleMethodOutput,
            c.expectedOutput.empty() ? Text(U"No issues identified.") : c.expectedOutput + U"\n\n");
  ExpectNothingOfARun();
}

// In ThreeInARowOverlap, kA, kB and kC give the pairs kA-kB and kB-kC, so one paragraph sits in
// two entries. A short heading does not part two long paragraphs, but a cited one does. In
// NoParenthesisAnywhere the filler head "see" leaves the text without any opening parenthesis, and
// nothing is listed. A negative sentence count acts like zero.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferencingIssues1Cases,
    ::testing::Values(
        PairCase{"OnePair", WithWords(Paras({kA, kB}), 1200), 3, Entry(kA, kB), 1},
        PairCase{"GateExactly1000Words", WithWords(Paras({kA, kB}), 1000), 3, Entry(kA, kB), 1},
        PairCase{"Gate999WordsFails", WithWords(Paras({kA, kB}), 999), 3, U"", 0},
        PairCase{"NumberedCitationAnywhere",
                 WithWords(Paras({kA, kB, U"As quoted: \"see [1] there\". "}), 1200), 3, U"", 0},
        PairCase{"NoParenthesisAnywhere", WithWords(Paras({kA, kB}), 1200, U"see"), 3, U"", 0},
        PairCase{"ThreeInARowOverlap", WithWords(Paras({kA, kB, kC}), 1200), 3,
                 Entry(kA, kB) + Entry(kB, kC), 2},
        PairCase{"ShortHeadingBetweenIsPassedOver",
                 WithWords(Paras({kA, U"Methods", kB}), 1200), 3, Entry(kA, kB), 1},
        PairCase{"CitedParagraphInTheMiddleBreaksBothPairs",
                 WithWords(Paras({kA, kCited, kB}), 1200), 3, U"", 0},
        PairCase{"CitedSecondParagraph", WithWords(Paras({kA, kB, kCited}), 1200), 3,
                 Entry(kA, kB), 1},
        PairCase{"SingleLongParagraph", WithWords(Paras({kA}), 1200), 3, U"", 0},
        // With 6 sentences allowed, a paragraph of 5 pieces opens no pair but
        // closes the one before it; one of 7 pieces opens one.
        PairCase{"CustomSixSecondClosesOnly", WithWords(Paras({kSeven, kA, kSeven}), 1200), 6,
                 Entry(kSeven, kA), 1},
        PairCase{"CustomSixNothingOpens", WithWords(Paras({kA, kB, kSeven}), 1200), 6, U"", 0},
        PairCase{"CustomThreeAllOpen", WithWords(Paras({kSeven, kA, kSeven}), 1200), 3,
                 Entry(kSeven, kA) + Entry(kA, kSeven), 2},
        PairCase{"CustomZeroAllOpen", WithWords(Paras({kA, kB}), 1200), 0, Entry(kA, kB), 1},
        PairCase{"CustomNegative", WithWords(Paras({kA, kB}), 1200), -4, Entry(kA, kB), 1}),
    [](const ::testing::TestParamInfo<PairCase>& i) { return std::string(i.param.name); });

// Which paragraphs count as long: exactly at and just below each threshold.
struct LongCase {
  const char* name;
  Text paragraph;
  // The test asserts these counts first, so a row whose numbers are off fails before the check
  // runs.
  int64_t length, words, periodPieces;  // checked, so the table cannot lie
  bool isLong;
  Text shown = U"";  // the paragraph as its entry shows it, when it differs
};

class LongParagraphThresholds : public ReferenceAnalyzerTest,
                                public ::testing::WithParamInterface<LongCase> {};

TEST_P(LongParagraphThresholds, LongOnlyWhenAllThreeHold) {
  const LongCase& c = GetParam();
  // The three counts are characters, pieces between blanks and pieces between periods. A paragraph
  // ending in ". " has one more period piece than periods, so Length100's four periods give 5.
  ASSERT_EQ(fw::Len(c.paragraph), c.length);
  ASSERT_EQ(static_cast<int64_t>(fw::Split(c.paragraph, U" ").size()), c.words);
  ASSERT_EQ(static_cast<int64_t>(fw::Split(c.paragraph, U".").size()), c.periodPieces);
  // kA is long and uncited: the candidate forms a pair with it only when it
  // is long too.
  Window1::workingtext = WithWords(Paras({kA, c.paragraph}), 1200);
  w->ReferencingIssues1();
  if (c.isLong) {
    ASSERT_EQ(w->results.size(), 1u);
    // shown replaces the paragraph when the entry reads back its marks.
    EXPECT_EQ(w->results[0],
              kTitle + U"\n\n" + Entry(kA, c.shown.empty() ? c.paragraph : c.shown));
  } else {
    EXPECT_TRUE(w->results.empty());
    // Without a pair there is no page, and the row still reports 0.
    EXPECT_EQ(Window1::QFResultTxt, kRowLabel + U"0\n");
  }
}

// Each pair of rows differs in one place. "speaks" to "speak" drops the length to 99; "onehere"
// joins two words, leaving 9; "two;" turns a period into a semicolon, leaving 4 pieces. In
// ProtectedPeriodCountsTwice, the two sentence periods and the two of "Dr..|" give 5 pieces.
INSTANTIATE_TEST_SUITE_P(
    Table, LongParagraphThresholds,
    ::testing::Values(
        LongCase{"Length100",
                 U"Delta readers grew in confidence over the term. Delta readers. Delta writers. "
                 U"Delta speaks at last. ",
                 100, 17, 5, true},
        LongCase{"Length99",
                 U"Delta readers grew in confidence over the term. Delta readers. Delta writers. "
                 U"Delta speak at last. ",
                 99, 17, 5, false},
        LongCase{"Words10",
                 U"Epsilonnnnnnnnnnnnnnnnnnnnnnn studiessssssssssssss. Againnnnnnnnnnnnnnnn. "
                 U"Moreeeeeeeeeeeeeee. Last one here now too. ",
                 117, 10, 5, true},
        LongCase{"Words9",
                 U"Epsilonnnnnnnnnnnnnnnnnnnnnnn studiessssssssssssss. Againnnnnnnnnnnnnnnn. "
                 U"Moreeeeeeeeeeeeeee. Last onehere now too. ",
                 116, 9, 5, false},
        LongCase{"PeriodPieces5",
                 U"Zeta pupils read widely and often in class, Zeta teachers, Zeta parents. Zeta "
                 U"one. Zeta two. Zeta three. ",
                 105, 19, 5, true},
        LongCase{"PeriodPieces4",
                 U"Zeta pupils read widely and often in class, Zeta teachers, Zeta parents. Zeta "
                 U"one. Zeta two; Zeta three. ",
                 105, 19, 4, false},
        // Two sentences and one "Dr.": the protected period counts twice.
        LongCase{"ProtectedPeriodCountsTwice",
                 U"Theta work by Dr..| Quenby grew over the long term in many classes. Theta "
                 U"readers read much more often. ",
                 104, 20, 5, true,
                 U"Theta work by Dr. Quenby grew over the long term in many classes. Theta "
                 U"readers read much more often. "}),
    [](const ::testing::TestParamInfo<LongCase>& i) { return std::string(i.param.name); });

// In an entry, "..|" reads back as one period and the tilde is dropped, while the working text
// keeps both marks.
TEST_F(ReferenceAnalyzerTest, MissingReferencesReadsBackMarksInEntries) {
  const Text marked =
      U"Iota work by Dr..| Quenby grew over the long term. Iota readers~ read more. Iota writers "
      U"wrote. Iota ends. ";
  Window1::workingtext = WithWords(Paras({kA, marked}), 1200);
  w->ReferencingIssues1();
  ASSERT_EQ(w->results.size(), 1u);
  EXPECT_EQ(w->results[0],
            kTitle + U"\n\n" +
                Entry(kA,
                      U"Iota work by Dr. Quenby grew over the long term. Iota readers read more. "
                      U"Iota writers wrote. Iota ends. "));
  // The shared text keeps its marks.
  EXPECT_NE(fw::InStr(Window1::workingtext, U"Dr..| Quenby"), 0);
}

// Output of earlier checks stays: the page goes after the earlier one, the block is appended with
// nothing between, and the row follows the earlier row.
TEST_F(ReferenceAnalyzerTest, MissingReferencesAppendsAfterEarlierOutput) {
  Window1::workingtext = WithWords(Paras({kA, kB}), 1200);
  w->results.push_back(U"earlier page");
  Window1::ProcessEverythingTextResult = U"earlier block";
  Window1::QFResultTxt = U"earlier\t1\n";
  w->ReferencingIssues1();
  ASSERT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->results[0], U"earlier page");
  EXPECT_EQ(Window1::ProcessEverythingTextResult, U"earlier block" + kTitle + U"\n\n" + Entry(kA, kB));
  EXPECT_EQ(Window1::QFResultTxt, U"earlier\t1\n" + kRowLabel + U"1\n");
}

// With an empty working text, the check fills it from the input box before counting, as the
// non-empty result shows.
TEST_F(ReferenceAnalyzerTest, MissingReferencesFillsAnEmptyWorkingText) {
  w->inputtext->SetText(U"Some words (and a parenthesis).");
  Window1::workingtext.clear();
  w->ReferencingIssues1();
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_EQ(Window1::QFResultTxt, kRowLabel + U"0\n");  // far below 1000 words
}

}  // namespace
