// Counter-arguments: the first sentence of each long enough paragraph
// against the phrase list, run step and single check.
#include <gtest/gtest.h>


#include "argument_fixture.h"

namespace {

// The page head: the title in carets, two line ends, the label with its trailing blank, then two
// more line ends. In a run step, every page and every block starts with it.
const Text kPageHead = U"^Quillora: Counter Argument^\n\nPossible counter arguments found: \n\n";

// What a single check shows when nothing was found: 24 lines.
Text NoIssueText() {
  // 3 lines of advice and 21 phrase lines make the 24; the "Proponents of" line is shown to the
  // writer but is not a phrase of any list.
  return U8(
      "Quillora could not detect any \"obvious\" signs of counter-arguments.\n"
      "This does not mean that you haven't included any.\n\n"
      "Just a reminder that counter-arguments often (but not always) begin with phrases such as the "
      "following:\n\n"
      "Critics argue \u2026\n"
      "Critics may argue \u2026\n"
      "Many people argue \u2026\n"
      "One problem with \u2026\n"
      "Opponents argue that \u2026\n"
      "Other people argue \u2026\n"
      "People argue that \u2026\n"
      "People may argue that \u2026\n"
      "Proponents of [counter-argument position] argue \u2026\n"
      "Some argue \u2026\n"
      "Some argue against \u2026\n"
      "Some critics argue \u2026\n"
      "Some may argue \u2026\n"
      "Some opponents \u2026\n"
      "Some people argue that \u2026\n"
      "Some people may argue that \u2026\n"
      "Some people say \u2026\n"
      "Some people say that \u2026\n"
      "On the other hand, \u2026\n"
      "Despite ... some argue \u2026\n"
      "Opponents of ... argue \u2026\n");
}

struct Case {
  // CaseName turns every character that is not a letter or digit into "_", so names must stay
  // distinct after that mapping.
  const char* name;
  const char* text;       // the prepared text
  // The fewest sentences a paragraph needs before its first sentence is tried. At 3 a two-sentence
  // paragraph gives nothing, at 2 it passes. At -1 the empty trailing paragraphs add no finding.
  int64_t customNoSent;
  const char* findings;   // the findings as a single check shows them
  // The number after the tab in the frequency row, which equals the count of numbered findings. It
  // is 0 whenever findings is empty.
  int64_t count;
};

// The fixture list, in order: "Despite ... some argue", "Opponents of ...
// argue ... ignored", "Some people argue that", "Some argue", "On the other
// hand," (written over two lines), an empty phrase, "counterclaim" (written
// over two lines), " risk ", "rebuttal" (an undecodable byte inside),
// "Granted ...", "Nay", and an empty phrase after the last backslash.
const Case kCases[] = {
    {"plain phrase", " Some argue that cats rule. Dogs bark. Birds sing. ", 3,
     "\n\n1.  ^Some argue^ that cats rule.\n\n", 1},
    {"earlier phrase of the list wins, list letters written back",
     " On the other hand, some argue that X is fine. Bb bb. Cc cc. ", 3,
     "\n\n1.  On the other hand, ^Some argue^ that X is fine.\n\n", 1},
    {"phrase written over two lines", " On the other hand, cats rule. Bb bb. Cc cc. ", 3,
     "\n\n1.  ^On the other hand,^ cats rule.\n\n", 1},
    {"two sentences are too few at 3", " Some argue that cats rule. Dogs bark. ", 3, "", 0},
    {"two sentences pass at 2", " Some argue that cats rule. Dogs bark. ", 2,
     "\n\n1.  ^Some argue^ that cats rule.\n\n", 1},
    {"one sentence is too few at 3", " Some argue that cats rule. ", 3, "", 0},
    {"one sentence passes at 1", " Some argue that cats rule. ", 1, "\n\n1.  ^Some argue^ that cats rule.\n\n", 1},
    {"only the first sentence counts", " Cats rule the world. Some argue that dogs do. Birds sing. ", 3, "", 0},
    {"first sentence of 5 characters", "\n\nNay x. Bb bb. Cc cc. Dd dd. ", 3, "", 0},
    {"first sentence of 6 characters", "\n\nNay xy. Bb bb. Cc cc. Dd dd. ", 3, "\n\n1. ^Nay^ xy.\n\n", 1},
    {"final period counted, then shown once", "\n\nNay x.. Bb bb. Cc cc. ", 3, "\n\n1. ^Nay^ x.\n\n", 1},
    {"phrase twice: first occurrence wrapped", " Some argue this and some argue that. Bb bb. Cc cc. ", 3,
     "\n\n1.  ^Some argue^ this and some argue that.\n\n", 1},
    {"two-part phrase", " Despite the data, some argue otherwise. Bb bb. Cc cc. ", 3,
     "\n\n1.  ^Despite ^the data,^ some argue^ otherwise.\n\n", 1},
    {"two-part phrase, second part only before the first",
     " Some argue it, despite the odds. Bb bb. Cc cc. ", 3,
     "\n\n1.  ^Some argue^ it, despite the odds.\n\n", 1},
    {"two-part phrase, parts spread over two sentences",
     " Despite the data, many disagree. Still some argue. Cc cc. ", 3, "", 0},
    {"two-part phrase, second part before and after the first",
     " Yet some argue, despite this, that some argue too. Bb bb. Cc cc. ", 3,
     "\n\n1.  Yet^ some argue^, ^Despite ^this, that some argue too.\n\n", 1},
    {"two-part phrase, text after a second ... ignored",
     " Opponents of the plan argue that it fails. Bb bb. Cc cc. ", 3,
     "\n\n1.  ^Opponents of ^the plan^ argue ^that it fails.\n\n", 1},
    {"empty second part: searched as written", " Granted ...this is so, it fails. Bb bb. Cc cc. ", 3,
     "\n\n1.  ^Granted ...^this is so, it fails.\n\n", 1},
    {"empty second part never found on its own", " Granted this is so, it fails. Bb bb. Cc cc. ", 3, "", 0},
    {"blanks of a phrase belong to it", " The risk is high. Bb bb. Cc cc. ", 3,
     "\n\n1.  The^ risk ^is high.\n\n", 1},
    {"blanks of a phrase keep it from matching inside a word", " The risky plan. Bb bb. Cc cc. ", 3, "", 0},
    {"phrase joined across a line break", " A counterclaim exists. Bb bb. Cc cc. ", 3,
     "\n\n1.  A ^counterclaim^ exists.\n\n", 1},
    {"line break joins without a blank", " A counter claim exists. Bb bb. Cc cc. ", 3, "", 0},
    {"undecodable character removed from the list", " A rebuttal follows. Bb bb. Cc cc. ", 3,
     "\n\n1.  A ^rebuttal^ follows.\n\n", 1},
    {"no word boundary", " Handsome argues well here. Bb bb. Cc cc. ", 3,
     "\n\n1.  Hand^Some argue^s well here.\n\n", 1},
    {"protected period read back", " Smith et al..| note that some argue. Bb bb. Cc cc. ", 3,
     "\n\n1.  Smith et al. note that ^Some argue^.\n\n", 1},
    {"empty phrases never match", " Cats rule the world. Bb bb. Cc cc. ", 3, "", 0},
    {"empty paragraphs examined at -1 give nothing", " Some argue x y z. \n\n\n\n", -1,
     "\n\n1.  ^Some argue^ x y z.\n\n", 1},
    {"numbers run in paragraph order",
     " Some argue that cats rule. Bb bb. Cc cc. \n\nCats rule the world. Bb bb. Cc cc. \n\n"
     "Some people argue that dogs do. Bb bb. Cc cc. \n\nA rebuttal is due. Bb bb. Cc cc. ",
     3,
     "\n\n1.  ^Some argue^ that cats rule.\n\n"
     "\n\n2. ^Some people argue that^ dogs do.\n\n"
     "\n\n3. A ^rebuttal^ is due.\n\n",
     3},
};

// Each table row runs twice against the fixture list "list": once as a run step and once as a
// single check. In findings, "1.  " has two blanks because the prepared text's leading blank
// stays; a later paragraph, behind "\n\n", gets "2. " with one.
class CounterArgumentCases : public ArgumentTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CounterArgumentCases, RunStep) {
  const Case& c = GetParam();
  Window1::workingtext = U8(c.text);
  Window1::customNoSent = c.customNoSent;
  RunStep(&Window1::CounterArgument);
  const Text findings = U8(c.findings);
  // The page and the block are the same text. With no finding there is neither, yet the row below
  // is still written, with count 0.
  ASSERT_NO_FATAL_FAILURE(
      ExpectPageAndBlock(!findings.empty(), kPageHead + findings, kPageHead + findings));
  // Row format: the title without carets, a tab, the count, a line end. For one finding this is
  // "Quillora: Counter Argument\t1\n".
  ExpectRunStepState(U"Quillora: Counter Argument\t" + fw::Str(c.count) + U"\n",
                     U"Counter Argument", U"");
}

TEST_P(CounterArgumentCases, SingleCheck) {
  const Case& c = GetParam();
  Window1::workingtext = U8(c.text);
  Window1::customNoSent = c.customNoSent;
  RunSingle(&Window1::CounterArgument, U"Counter Argument");
  const Text findings = U8(c.findings);
  // A single check shows the findings without the page head; with none, it shows the full no-issue
  // text.
  ExpectOnlySingleOutput(findings.empty() ? NoIssueText() : findings);
}

INSTANTIATE_TEST_SUITE_P(Table, CounterArgumentCases, ::testing::ValuesIn(kCases), CaseName<Case>);

TEST_F(ArgumentTest, CounterArgumentPageWithTwoFindingsLineByLine) {
  Window1::workingtext = U" Some argue that cats rule. Bb bb. Cc cc. \n\nA rebuttal is due. Bb bb. Cc cc. ";
  RunStep(&Window1::CounterArgument);
  ASSERT_EQ(w->results.size(), 1u);
  // The head's closing "\n\n" and each finding's own leading "\n\n" give four line ends before
  // "1.". The second paragraph has no leading blank of its own, so "2." is followed by one blank.
  // customNoSent keeps the value the SetUp reset leaves.
  EXPECT_EQ(w->results[0],
            U"^Quillora: Counter Argument^\n"
            U"\n"
            U"Possible counter arguments found: \n"
            U"\n"
            U"\n"
            U"\n"
            U"1.  ^Some argue^ that cats rule.\n"
            U"\n"
            U"\n"
            U"\n"
            U"2. A ^rebuttal^ is due.\n"
            U"\n");
  EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Counter Argument\t2\n");
}

TEST_F(ArgumentTest, CounterArgumentAppendsAfterEarlierOutput) {
  w->results.push_back(U"earlier page");
  Window1::ProcessEverythingTextResult = U"earlier block";
  Window1::QFResultTxt = U"earlier row\n";
  Window1::workingtext = U" Some argue that cats rule. Bb bb. Cc cc. ";
  RunStep(&Window1::CounterArgument);
  // A run step appends: the earlier page stays first. Block and row are joined to the earlier text
  // with no separator added.
  ASSERT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->results[0], U"earlier page");
  EXPECT_EQ(w->results[1], kPageHead + U"\n\n1.  ^Some argue^ that cats rule.\n\n");
  EXPECT_EQ(Window1::ProcessEverythingTextResult,
            U"earlier block" + kPageHead + U"\n\n1.  ^Some argue^ that cats rule.\n\n");
  EXPECT_EQ(Window1::QFResultTxt, U"earlier row\nQuillora: Counter Argument\t1\n");
}

// The shared text keeps " . " for "  . " after the call, in one pass.
// The blanks before a period are tidied in the check's own copy only.
TEST_F(ArgumentTest, CounterArgumentLeavesThePreparedTextAsItWas) {
  // Each of the four calls sets workingtext afresh, so a change made in one call cannot carry over
  // into the next comparison.
  for (const char* prepared : {" Cats rule  . Dogs bark  . ", " Cats rule   . Dogs bark. "}) {
    for (bool single : {false, true}) {
      SCOPED_TRACE(std::string(prepared) + (single ? " (single check)" : " (run step)"));
      Window1::workingtext = U8(prepared);
      if (single)
        RunSingle(&Window1::CounterArgument, U"Counter Argument");
      else
        RunStep(&Window1::CounterArgument);
      EXPECT_EQ(Window1::workingtext, U8(prepared));
    }
  }
}

TEST_F(ArgumentTest, CounterArgumentWithoutItsListFindsNothing) {
  for (const char* folder : {"no-such-folder", "empty-file"}) {
    SCOPED_TRACE(folder);
    UseList(folder);
    Window1::workingtext = U" Some argue that cats rule. Bb bb. Cc cc. ";
    // The row is cleared on each pass because rows append; otherwise the second folder would see
    // the first folder's row still there.
    Window1::QFResultTxt.clear();
    RunStep(&Window1::CounterArgument);
    EXPECT_TRUE(w->results.empty());
    EXPECT_EQ(Window1::ProcessEverythingTextResult, U"");
    EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Counter Argument\t0\n");

    // In the same pass, the single check must give the full no-issue text. It must also clear the
    // display name that RunSingle stored and lower the flag.
    RunSingle(&Window1::CounterArgument, U"Counter Argument");
    EXPECT_EQ(Window1::singleMethodOutput, NoIssueText());
    EXPECT_EQ(w->currentAlgortihm, U"");
    EXPECT_FALSE(Window1::singleMethodCalled);
  }
}

TEST_F(ArgumentTest, CounterArgumentNoIssueTextHasItsTwentyFourLines) {
  Window1::workingtext = U" Nothing to see. Bb bb. Cc cc. ";
  RunSingle(&Window1::CounterArgument, U"Counter Argument");
  const Text out = Window1::singleMethodOutput;
  const std::vector<Text> lines = fw::Split(out, U"\n");
  // 24 lines, two empty ones after lines 2 and 3, and the empty piece after
  // the last line end.
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0], U"Quillora could not detect any \"obvious\" signs of counter-arguments.");
  EXPECT_EQ(lines[2], U"");
  EXPECT_EQ(lines[4], U"");
  EXPECT_EQ(lines[5], U8("Critics argue \u2026"));
  EXPECT_EQ(lines[25], U8("Opponents of ... argue \u2026"));
  EXPECT_EQ(lines[26], U"");
}

TEST_F(ArgumentTest, CounterArgumentFillsAnEmptyText) {
  // The input has no leading blank. The check itself fills the empty workingtext, and the run step
  // still records its display name.
  w->inputtext->SetText(U"Some argue that cats rule. Dogs bark. Birds sing.");
  Window1::workingtext.clear();
  RunStep(&Window1::CounterArgument);
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_EQ(w->currentAlgortihm, U"Counter Argument");
}

}  // namespace
