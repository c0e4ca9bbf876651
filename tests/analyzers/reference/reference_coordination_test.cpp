/*
 * Tests Window1::ReferenceCoordination, which ties an author-date citation in the last sentence of
 * a body paragraph to a reference line that holds the citation's author and year, and lists each
 * line it claims. Paper builds each case text from sized filler, body paragraphs, a heading and
 * the reference lines; Block builds the expected finding for one claimed line. Every table row
 * runs twice: once as a run step checked against kLayout and once as a single check of the command
 * "Reference Coordination". The rows also pin the gates: 1000 words, no numbered citation, a
 * heading reading References in any letter case, and a long enough list.
 */
#include "reference_fixture.h"

#include <vector>

namespace {

// Reference lines, each ending in a blank. A line is found by the author and year a citation
// gives, so kVarnelOstrik and kVarnel2007 both answer to Varnel and 2007, and kQuenby2003 answers
// to Ann as well as Quenby.
const Text kAdams = U"Adams Ann (2001) Early reading. ";
const Text kVarnelOstrik = U"Varnel Kay and Ostrik Lee (2007) Reading habits. ";
const Text kQuenby2003 = U"Quenby Ann (2003) Writing in class. ";
const Text kQuenby1998 = U"Quenby Ann (1998) Early work. ";
const Text kVarnel2007 = U"Varnel Kay (2007) Second study. ";
const Text kZimmer = U"Zimmer Tom (2015) Last entry. ";
// The protected period stays in the citation's author but reads back as a plain period in the
// block's copy of this line, as the EtAlKeptInAuthor row shows.
const Text kVarnelEtAl = U"Varnel et al..| (2007) Group study. ";
// An undated line: the "n/d/" a citation gives serves as its year.
const Text kVarnelNoDate = U"Varnel Kay (n/d/) Undated notes. ";

// Six lines make a list long enough to pass the length gate; FiveEntriesTooShort shows that five
// lines are not, unless References is named earlier.
const std::vector<Text> kSixLines = {kAdams, kVarnelOstrik, kQuenby2003,
                                     kQuenby1998, kVarnel2007, kZimmer};

// Page title. The row label below is the frequency row up to the tab, after which the run step
// writes the number of claimed lines.
const Text kTitle = U"^Quillora: Referencing Coordination^";
const Text kRowLabel = U"Quillora: Referencing Coordination\t";

// A body paragraph of three sentences whose last one ends in the citation.
Text Cite(const Text& citation) {
  // Three sentences meet the default customNoSent of 3, and the citation sits inside the last one,
  // just before its period.
  return U"First sentence here. Second sentence here. Third claim holds " + citation + U". ";
}

// Paragraphs are parted by one empty line, with nothing after the last; an empty list gives an
// empty text.
Text Join(const std::vector<Text>& ps) {
  Text out;
  for (size_t i = 0; i < ps.size(); ++i) {
    if (i) out += U"\n\n";
    out += ps[i];
  }
  return out;
}

// Filler, the body paragraphs, the heading line and the reference lines, one
// empty line apart.
Text Paper(const std::vector<Text>& body, const std::vector<Text>& lines, int64_t words = 1200,
           const Text& heading = U"References") {
  // WithWords counts every blank in the text, so the body, the heading and the lines all take
  // words away from the filler.
  return WithWords(Join(body) + U"\n\n" + heading + U"\n\n" + Join(lines), words);
}

// One finding: the author and year as read from the citation, a fixed note, then the claimed line
// as written and three line breaks. Example: Block(U"Zimmer", U"2015", kZimmer) names Zimmer and
// 2015 and ends in "Zimmer Tom (2015) Last entry. ".
Text Block(const Text& author, const Text& year, const Text& line) {
  return U"Quillora identified [" + author +
         U"] as a lead author of a study conducted with the given date of [" + year +
         U"].\n"
         U"Quillora identified multiple studies in the Reference Section that could apply to "
         U"this study.\n"
         U"Please just check if the following studies, from the reference section, are all "
         U"referred to in the paper.\n\n" +
         line + U"\n\n\n";
}

using CoordinationCase = ReferenceCase;

// The block adds nothing after the findings, and the run step leaves "Last Algorithm" as its
// group-end mark.
const ReferenceLayout kLayout{kTitle, U"\n\n", U"", kRowLabel,
                              U"Referencing Coordination", U"Last Algorithm"};

class ReferenceCoordinationCases : public ReferenceCaseTest {};

// As a run step, the page, block, frequency row, display name and group-end mark all follow the
// case.
TEST_P(ReferenceCoordinationCases, RunStepWritesPageBlockRowAndGroupEnd) {
  RunCase(&Window1::ReferenceCoordination);
  ExpectRunStepOutputs(kLayout);
}

// The command name differs from the display name by one word: "Reference Coordination" against
// "Referencing Coordination".
TEST_P(ReferenceCoordinationCases, SingleCheckLeavesOutputAndGroupEnd) {
  const CoordinationCase& c = GetParam();
  RunCaseAsSingleCheck(&Window1::ReferenceCoordination, U"Reference Coordination");

  // With no finding the single output reads "No issues identified."; otherwise it holds the
  // findings plus one more empty line. The group-end mark is left even for a single check.
  ExpectOnlySingleOutput(
      c.expectedOutput.empty() ? Text(U"No issues identified.") : c.expectedOutput + U"\n\n",
      U"Last Algorithm");
}

// Trace of AuthorsOfOneYearShareItsLines: Varnel 2007 claims kVarnelOstrik; Ostrik 2007 finds its
// only line already claimed; the second Varnel 2007 claims kVarnel2007; Kay 2007 finds both Kay
// lines claimed; Ann 2003 claims kQuenby2003; Quenby 2003 then finds that line claimed; Quenby
// 1998 claims kQuenby1998. That gives four blocks. In NineteenHundredsFirst the 1998 standing
// later in the parentheses wins over 2003. Among the gate rows, 1000 words pass and 999 fail.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferenceCoordinationCases,
    ::testing::Values(
        // Two lines hold Varnel and 2007: the first one is claimed.
        CoordinationCase{"AmpersandAuthorFirstOfSeveralLines",
                         Paper({Cite(U"(Varnel & Ostrik, 2007)")}, kSixLines), 3,
                         Block(U"Varnel", U"2007", kVarnelOstrik), 1},
        CoordinationCase{"MatchesOneLine", Paper({Cite(U"(Zimmer, 2015)")}, kSixLines), 3,
                         Block(U"Zimmer", U"2015", kZimmer), 1},
        CoordinationCase{"ClaimedLineLeavesTheList",
                         Paper({Cite(U"(Varnel, 2007)"), Cite(U"(Varnel, 2007)"),
                                Cite(U"(Varnel, 2007)")},
                               kSixLines),
                         3,
                         Block(U"Varnel", U"2007", kVarnelOstrik) +
                             Block(U"Varnel", U"2007", kVarnel2007),
                         2},
        // Each citation takes the first line not claimed before, whatever
        // other authors of the same year claimed in between.
        CoordinationCase{"AuthorsOfOneYearShareItsLines",
                         Paper({Cite(U"(Varnel, 2007)"), Cite(U"(Ostrik, 2007)"), Cite(U"(Varnel, 2007)"),
                                Cite(U"(Kay, 2007)"), Cite(U"(Ann, 2003)"), Cite(U"(Quenby, 2003)"),
                                Cite(U"(Quenby, 1998)")},
                               kSixLines),
                         3,
                         Block(U"Varnel", U"2007", kVarnelOstrik) + Block(U"Varnel", U"2007", kVarnel2007) +
                             Block(U"Ann", U"2003", kQuenby2003) + Block(U"Quenby", U"1998", kQuenby1998),
                         4},
        CoordinationCase{"NoLineMatches", Paper({Cite(U"(Yates, 2012)")}, kSixLines), 3, U"", 0},
        CoordinationCase{"ExactlyThousandWords",
                         Paper({Cite(U"(Zimmer, 2015)")}, kSixLines, 1000), 3,
                         Block(U"Zimmer", U"2015", kZimmer), 1},
        CoordinationCase{"Gate999WordsFails", Paper({Cite(U"(Zimmer, 2015)")}, kSixLines, 999),
                         3, U"", 0},
        CoordinationCase{"NumberedCitationAnywhere",
                         Paper({U"As shown in [1] before. ", Cite(U"(Zimmer, 2015)")}, kSixLines),
                         3, U"", 0},
        CoordinationCase{"HeadingWithColon",
                         Paper({Cite(U"(Zimmer, 2015)")}, kSixLines, 1200, U"References:"), 3,
                         U"", 0},
        CoordinationCase{"HeadingReferenceList",
                         Paper({Cite(U"(Zimmer, 2015)")}, kSixLines, 1200, U"Reference List"), 3,
                         U"", 0},
        CoordinationCase{"HeadingWithLeadingBlank",
                         Paper({Cite(U"(Zimmer, 2015)")}, kSixLines, 1200, U" References"), 3,
                         U"", 0},
        // Letter case is ignored by every text search of the program.
        CoordinationCase{"HeadingInOtherCase",
                         Paper({Cite(U"(Zimmer, 2015)")}, kSixLines, 1200, U"REFERENCES"), 3,
                         Block(U"Zimmer", U"2015", kZimmer), 1},
        // Five entries: ten paragraphs follow the heading, not enough.
        CoordinationCase{"FiveEntriesTooShort",
                         Paper({Cite(U"(Zimmer, 2015)")},
                               {kAdams, kVarnelOstrik, kQuenby2003, kQuenby1998, kZimmer}),
                         3, U"", 0},
        // The length is counted from the first paragraph naming References.
        CoordinationCase{"ShortListCountedFromEarlierMention",
                         Paper({U"See the References at the end. ", Cite(U"(Zimmer, 2015)"),
                                U"Plain closing words. "},
                               {kAdams, kVarnelOstrik, kZimmer}),
                         3, Block(U"Zimmer", U"2015", kZimmer), 1},
        CoordinationCase{"ShortListWithoutMention",
                         Paper({Cite(U"(Zimmer, 2015)"), U"Plain closing words. "},
                               {kAdams, kVarnelOstrik, kZimmer}),
                         3, U"", 0},
        CoordinationCase{"TwoSentencesNotTakenWithCustomThree",
                         Paper({U"Second sentence here. Third claim holds (Zimmer, 2015). "},
                               kSixLines),
                         3, U"", 0},
        CoordinationCase{"TwoSentencesTakenWithCustomTwo",
                         Paper({U"Second sentence here. Third claim holds (Zimmer, 2015). "},
                               kSixLines),
                         2, Block(U"Zimmer", U"2015", kZimmer), 1},
        // Below 1 the single-piece filler and empty lines are still never taken.
        CoordinationCase{"CustomZero",
                         Paper({U"Heading", U"Only claim (Zimmer, 2015). "}, kSixLines), 0,
                         Block(U"Zimmer", U"2015", kZimmer), 1},
        CoordinationCase{"QuestionLastSentenceTakesTheOneBefore",
                         Paper({U"One point here. Two more here. Three points (Zimmer, 2015) "
                                U"here. Is it so?"},
                               kSixLines),
                         3, Block(U"Zimmer", U"2015", kZimmer), 1},
        CoordinationCase{"QuestionLastSentenceOneBeforeUncited",
                         Paper({U"One point (Zimmer, 2015). Two more here. Three here. Is it so?"},
                               kSixLines),
                         3, U"", 0},
        // The letter before the ampersand goes with the assumed blank.
        CoordinationCase{"AmpersandWithoutBlank",
                         Paper({Cite(U"(Varnel&Ostrik, 2007)")}, kSixLines), 3,
                         Block(U"Varne", U"2007", kVarnelOstrik), 1},
        CoordinationCase{"SeveralSourcesFirstCounts",
                         Paper({Cite(U"(Quenby, 2003; Varnel, 2007)")}, kSixLines), 3,
                         Block(U"Quenby", U"2003", kQuenby2003), 1},
        CoordinationCase{"NineteenHundredsFirst",
                         Paper({Cite(U"(Quenby, 2003; Varnel, 1998)")}, kSixLines), 3,
                         Block(U"Quenby", U"1998", kQuenby1998), 1},
        CoordinationCase{"EtAlKeptInAuthor",
                         Paper({Cite(U"(Varnel et al..|, 2007)")},
                               {kAdams, kVarnelOstrik, kVarnelEtAl, kQuenby1998, kVarnel2007,
                                kZimmer}),
                         3,
                         Block(U"Varnel et al..|", U"2007",
                               U"Varnel et al. (2007) Group study. "),
                         1},
        CoordinationCase{"MarkedEtDotAlCutsAuthor",
                         Paper({Cite(U"(Varnel et..| al., 2007)")}, kSixLines), 3,
                         Block(U"Varnel", U"2007", kVarnelOstrik), 1},
        CoordinationCase{"CurlyQuotesRemoved",
                         Paper({Cite(U8("(\u201cVarnel\u201d, 2007)"))}, kSixLines), 3,
                         Block(U"Varnel", U"2007", kVarnelOstrik), 1},
        CoordinationCase{"NoDateTypedAsMark",
                         Paper({Cite(U"(Varnel, n/d/)")},
                               {kAdams, kVarnelOstrik, kVarnelNoDate, kQuenby1998, kVarnel2007,
                                kZimmer}),
                         3, Block(U"Varnel", U"n/d/", kVarnelNoDate), 1},
        CoordinationCase{"NoBlankBeforeYearPassedOver",
                         Paper({Cite(U"(Varnel,2007)"), Cite(U"(Zimmer, 2015)")}, kSixLines), 3,
                         Block(U"Zimmer", U"2015", kZimmer), 1},
        CoordinationCase{"NoCommaEndsTheExamination",
                         Paper({Cite(U"(Quenby, 2003)"), Cite(U"(see Table 2)"),
                                Cite(U"(Zimmer, 2015)")},
                               kSixLines),
                         3, Block(U"Quenby", U"2003", kQuenby2003), 1},
        // Parts of zero or negative length are empty, and a citation with an
        // empty text or author is passed over: it claims no line, not even
        // one that holds its year.
        CoordinationCase{"CloseBeforeOpenPassedOver",
                         Paper({U"First sentence here. Second sentence here. Third claim) holds "
                                U"(Varnel, 2007). ",
                                Cite(U"(Zimmer, 2015)")},
                               kSixLines),
                         3, Block(U"Zimmer", U"2015", kZimmer), 1},
        CoordinationCase{"AmpersandFirstCharacterPassedOver",
                         Paper({Cite(U"(& Ostrik, 2007)"), Cite(U"(V& Ostrik, 2007)"),
                                Cite(U"(Zimmer, 2015)")},
                               kSixLines),
                         3, Block(U"Zimmer", U"2015", kZimmer), 1},
        CoordinationCase{"CommaRightAfterParenthesisPassedOver",
                         Paper({Cite(U"(, 2007)"), Cite(U"(Zimmer, 2015)")}, kSixLines), 3,
                         Block(U"Zimmer", U"2015", kZimmer), 1},
        CoordinationCase{"EtAlWithoutBlankBeforePassedOver",
                         Paper({Cite(U"(et..| al., 2007)"), Cite(U"(Zimmer, 2015)")}, kSixLines),
                         3, Block(U"Zimmer", U"2015", kZimmer), 1},
        // Only the lines between the first and a second heading are listed.
        CoordinationCase{"SecondHeadingEndsTheList",
                         Paper({Cite(U"(Yates, 2012)")},
                               {kAdams, kVarnelOstrik, kQuenby2003, kQuenby1998, kVarnel2007,
                                kZimmer, U"References", U"Yates Bo (2012) After the list. "}),
                         3, U"", 0}),
    [](const ::testing::TestParamInfo<CoordinationCase>& i) { return std::string(i.param.name); });

// The working text starts empty, and the test expects the check to fill it from the input box. The
// short text then fails the word gate, so the row counts 0, yet the group-end mark is still left.
TEST_F(ReferenceAnalyzerTest, CoordinationFillsAnEmptyWorkingText) {
  w->inputtext->SetText(U"Some words (and a parenthesis).");
  Window1::workingtext.clear();
  w->ReferenceCoordination();
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_EQ(Window1::QFResultTxt, kRowLabel + U"0\n");
  EXPECT_EQ(Window1::CheckALLsubmenu, U"Last Algorithm");
}

}  // namespace
