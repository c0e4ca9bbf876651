/*
 * Tests Window1::ReferencingIssues2, shown as Problematic Reference Positioning, which quotes the
 * last sentence of a paragraph when that sentence ends in the paragraph's only parenthesised
 * citation. Each table row runs as a run step against kLayout and as a single check of the same
 * command name. Entries are numbered across the whole text and each opens with a line break. The
 * rows pin the 1000-word gate, the numbered-citation and no-parenthesis gates, the sentence-count
 * setting, and how far the citation may sit from the period.
 */
#include "reference_fixture.h"

namespace {

// Three sentences, the last closed by the paragraph's only citation.
const Text kCitedAtEnd =
    U"First sentence here. Second sentence here. Third claim holds (Varnel, 2007). ";
// Title and row label. The page puts one line break under the title, and each entry's own leading
// break completes the empty line.
const Text kTitle = U"^Quillora: Problematic Reference Positioning^";
const Text kRowLabel = U"Quillora: Problematic Reference Positioning\t";

using PositionCase = ReferenceCase;

// Unlike the other reference checks here, the block closes the page with one more empty line, and
// no group-end mark is left.
const ReferenceLayout kLayout{kTitle, U"\n", U"\n\n", kRowLabel,
                              U"Problematic Reference Positioning", U""};

class ReferencingIssues2Cases : public ReferenceCaseTest {};

TEST_P(ReferencingIssues2Cases, RunStepWritesPageBlockAndRow) {
  RunCase(&Window1::ReferencingIssues2);
  ExpectRunStepOutputs(kLayout);
}

// The command name is the same as the display name here; findings gain one more empty line in the
// single output.
TEST_P(ReferencingIssues2Cases, SingleCheckLeavesOutputOnly) {
  const PositionCase& c = GetParam();
  RunCaseAsSingleCheck(&Window1::ReferencingIssues2, U"Problematic Reference Positioning");

  // With no finding, the single output reads "No issues identified."
  EXPECT_EQ(Window1::singleMethodOutput,
            c.expectedOutput.empty() ? Text(U"No issues identified.") : c.expectedOutput + U"\n\n");
  ExpectNothingOfARun();
}

// In ParenthesisFifthLast the last period piece ends ")1234", so the closing parenthesis is fifth
// from its end and counts; ")12345" puts it sixth, and it does not. Entries quote the sentence
// from just after the period before it, so its blank stays and "1.  Third" has two blanks, while a
// sentence opening its paragraph gives "1. Growth". In NumberedThroughParagraphs, the heading and
// the uncited paragraph are passed over and numbering runs from 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferencingIssues2Cases,
    ::testing::Values(
        PositionCase{"OneEntry", WithWords(kCitedAtEnd, 1200), 3,
                     U"\n1.  Third claim holds (Varnel, 2007).\n\n", 1},
        PositionCase{"GateExactly1000Words", WithWords(kCitedAtEnd, 1000), 3,
                     U"\n1.  Third claim holds (Varnel, 2007).\n\n", 1},
        PositionCase{"Gate999WordsFails", WithWords(kCitedAtEnd, 999), 3, U"", 0},
        PositionCase{"NumberedCitationAnywhere",
                     WithWords(Paras({kCitedAtEnd, U"See [1] for more. "}), 1200), 3, U"", 0},
        PositionCase{"NoParenthesisAnywhere",
                     WithWords(U"First sentence here. Second sentence here. Third claim holds. ",
                               1200, U"see"),
                     3, U"", 0},
        PositionCase{"SecondCitationAnywhereExcludes",
                     WithWords(U"First (see above) sentence. Second sentence here. Third claim "
                               U"holds (Varnel, 2007). ",
                               1200),
                     3, U"", 0},
        PositionCase{"TwoSentencesNotExamined",
                     WithWords(U"Second sentence here. Third claim holds (Varnel, 2007). ", 1200),
                     3, U"", 0},
        PositionCase{"TwoSentencesExaminedWithCustomTwo",
                     WithWords(U"Second sentence here. Third claim holds (Varnel, 2007). ", 1200),
                     2, U"\n1.  Third claim holds (Varnel, 2007).\n\n", 1},
        PositionCase{"CitationAfterLastPeriod",
                     WithWords(U"First sentence here. Second sentence here. Third claim holds. "
                               U"(Varnel, 2007)",
                               1200),
                     3, U"", 0},
        PositionCase{"ParenthesisFifthLast",
                     WithWords(U"First sentence here. Second sentence here. Third claim holds "
                               U"(Varnel, 2007)1234. ",
                               1200),
                     3, U"\n1.  Third claim holds (Varnel, 2007)1234.\n\n", 1},
        PositionCase{"ParenthesisSixthLast",
                     WithWords(U"First sentence here. Second sentence here. Third claim holds "
                               U"(Varnel, 2007)12345. ",
                               1200),
                     3, U"", 0},
        PositionCase{"EtAlProtectedNotReported",
                     WithWords(U"First sentence here. Second sentence here. Third claim holds "
                               U"(Varnel et al..|, 2007). ",
                               1200),
                     3, U"", 0},
        PositionCase{"NumberedThroughParagraphs",
                     WithWords(Paras({kCitedAtEnd, U"Methods",
                                      U"One more point. Two more points. The end is cited "
                                      U"(Quenby, 2003). ",
                                      U"No citation at all. None here either. Nor here. ",
                                      U"Alpha. Beta. Gamma cited (Ostrik, 2010). "}),
                               1200),
                     3,
                     U"\n1.  Third claim holds (Varnel, 2007).\n\n"
                     U"\n2.  The end is cited (Quenby, 2003).\n\n"
                     U"\n3.  Gamma cited (Ostrik, 2010).\n\n",
                     3},
        // A period that no blank follows cuts a period piece but not the
        // sentence: the entry quotes the sentence from the blank after the
        // ". " before it, or from the paragraph's start.
        PositionCase{"DecimalQuotesWholeSentence",
                     WithWords(U"First sentence here. Second sentence here. Subsidies reached "
                               U"12.3 billion (Varnel, 2007). ",
                               1200),
                     3, U"\n1.  Subsidies reached 12.3 billion (Varnel, 2007).\n\n", 1},
        PositionCase{"FigureLabelQuotesWholeSentence",
                     WithWords(U"First sentence here. Second sentence here. The lines differ "
                               U"in length (Figure 12.19). ",
                               1200),
                     3, U"\n1.  The lines differ in length (Figure 12.19).\n\n", 1},
        PositionCase{"WebAddressQuotesWholeSentence",
                     WithWords(U"First sentence here. Second sentence here. The data are online "
                               U"(example.org/). ",
                               1200),
                     3, U"\n1.  The data are online (example.org/).\n\n", 1},
        PositionCase{"SeveralUnspacedPeriodsQuoteWholeSentence",
                     WithWords(U"First sentence here. Second sentence here. Figures 12.17 and "
                               U"12.19 agree (Varnel, 2007). ",
                               1200),
                     3, U"\n1.  Figures 12.17 and 12.19 agree (Varnel, 2007).\n\n", 1},
        PositionCase{"UnspacedPeriodInParagraphOpeningSentence",
                     WithWords(U"Growth hit 2.5 percent (Quenby, 2003). ", 1200), 2,
                     U"\n1. Growth hit 2.5 percent (Quenby, 2003).\n\n", 1},
        // The first paragraph begins with the text's leading blank.
        PositionCase{"UnspacedPeriodInFirstParagraphKeepsLeadingBlank",
                     U" Growth hit 2.5 percent (Quenby, 2003). \n\n" +
                         WithWords(U"No citation here. ", 1200).substr(1),
                     2, U"\n1.  Growth hit 2.5 percent (Quenby, 2003).\n\n", 1},
        // A protected period (no ". ") lies inside the sentence and is read
        // back like the rest of the entry.
        PositionCase{"ProtectedPeriodInsideWidenedSentence",
                     WithWords(U"First sentence here. Second sentence here. The rise~, e.g..| "
                               U"2.5 percent, is cited (Varnel, 2007). ",
                               1200),
                     3, U"\n1.  The rise, e.g. 2.5 percent, is cited (Varnel, 2007).\n\n", 1},
        PositionCase{"TildesRemoved",
                     WithWords(U"First sentence here. Second sentence~ here. Third claim~ holds "
                               U"(Varnel, 2007). ",
                               1200),
                     3, U"\n1.  Third claim holds (Varnel, 2007).\n\n", 1},
        // Below 1: headings of one period piece and the empty lines between
        // paragraphs have no piece before the last and are passed over.
        PositionCase{"CustomZeroPassesOverShortParagraphs",
                     WithWords(Paras({U"Heading", U"Only sentence cited (Quenby, 2003). ",
                                      kCitedAtEnd}),
                               1200),
                     0,
                     U"\n1. Only sentence cited (Quenby, 2003).\n\n"
                     U"\n2.  Third claim holds (Varnel, 2007).\n\n",
                     2},
        PositionCase{"CustomNegativePassesOverEmptyParagraphs",
                     WithWords(Paras({U"Heading", U"", U"Only sentence cited (Quenby, 2003). "}),
                               1200),
                     -1, U"\n1. Only sentence cited (Quenby, 2003).\n\n", 1}),
    [](const ::testing::TestParamInfo<PositionCase>& i) { return std::string(i.param.name); });

// The empty working text is filled from the input box first; the short result fails the word gate,
// and the row reports 0.
TEST_F(ReferenceAnalyzerTest, PositioningFillsAnEmptyWorkingText) {
  w->inputtext->SetText(U"Some words (and a parenthesis).");
  Window1::workingtext.clear();
  w->ReferencingIssues2();
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_EQ(Window1::QFResultTxt, kRowLabel + U"0\n");
}

}  // namespace
