// Single checks: the analyzer runs inside the command, Timer3 shows its
// output seven seconds after the command was chosen.
#include <functional>

#include "commands_fixture.h"

namespace {

struct Check {
  const char32_t* item;
  const char32_t* displayName;  // as the status line shows it
  const char32_t* noIssue;      // the output on an empty text (its beginning)
};

const Text kNone = U"No issues identified.";

const Check kChecks[] = {
    {U"AnalyzeParagraphLength", U"Paragraph Length", U"No Issues Identified"},
    {U"AnalyzeDoubledTransitionals", U"Double Transitionals", U"No issues identified."},
    {U"AnalyzeLonelyTransitionals", U"Lonely Transitionals", U"No issues identified."},
    {U"AnalyzeShoterLongerViolation", U"Topic Sentence", U"No issues identified."},
    {U"AnalyzeChoppySentences", U"Choppy Sentences", U"No issues identified."},
    {U"Poorly", U"Overly-Complex Sentences", U"No issues identified."},
    {U"AnalyzeSentenceLength", U"Sentence Length", U"No issues identified."},
    {U"AnalyzeSentenceStartingIsuues", U"Sentence Starter", U"No issues identified."},
    {U"AnalyzeAbbreviations", U"Contractions", U"No issues identified."},
    {U"AnalyzeFakeFriends", U"Fake Friends", U"No issues identified."},
    {U"faketransitionalsmenu", U"Fake Transitionals", U"No issues identified."},
    {U"InclusiveTermsAnalyze", U"Inclusive Terms", U"No issues identified."},
    {U"AnalyzeMayvsMightHave", U"May Vs Might Have", U"No issues identified."},
    {U"AnalyzeNumberIsuues", U"Numbers Issue", U"No issues identified."},
    {U"AnalyzeWhichvsThat", U"Which Vs That", U"No issues identified."},
    {U"AnalyzeUnclearThisIssue", U"Unclear 'This' Issues", U"No issues identified."},
    {U"AnalyzeWordingIssuesPronounCohesion", U"Pronoun Cohesion", U"No issues identified."},
    {U"ReferenceCoordinationAnalyze", U"Reference Coordination", U"No issues identified."},
    {U"AnalyzeReferencingIssues1", U"Missing References", U"No issues identified."},
    {U"AnalyzeReferencingIssues2", U"Problematic Reference Positioning",
     U"No issues identified."},
    {U"AnalyzeSymbolIssues", U"Symbol Issues", U"No issues identified."},
    {U"AnalyzeCounterArgument", U"Counter Argument", U"Quillora could not detect any "},
    {U"ParagrahEndings", U"Paragraph Endings", U"No issues identified."},
    {U"SynthesisMenu", U"Synthesis", U"Synthesis Issue: Most papers above 1000 words"},
};

// A text of more than 1000 words in three paragraphs of 30 sentences of 12
// words each; the paragraph-endings check lists each paragraph's last one.
Text LongEssay() {
  Text t;
  for (int p = 1; p <= 3; ++p) {
    if (p > 1) t += U"\n\n";
    for (int s = 1; s <= 30; ++s) {
      if (s > 1) t += U" ";
      t += U"Every student writes one more plain sentence in this long paragraph ";
      t += s == 30 ? U"at the very end." : U"right over here.";
    }
  }
  return t;
}

}  // namespace

// Every check on an empty text: the status line while it waits, then its
// no-issue text seven seconds after it was chosen.
TEST_F(CommandsTest, EverySingleCheckShowsItsNameThenItsNoIssueText) {
  for (const Check& c : kChecks) {
    SCOPED_TRACE(fw::ToUtf8(c.item));
    // A run's pages stay as they were, out of reach: paging is off and the
    // marker, which would name a page no longer shown, is empty.
    w->results = {U"^Earlier^ page"};
    w->resultsIndex = 0;
    w->marker->SetText(U"1  of  1");
    w->PreviousBtn->SetEnabled(true);
    w->NextButton->SetEnabled(true);
    Window1::workingtext.clear();

    const int64_t start = fw::NowMs();
    ASSERT_TRUE(Choose(c.item));
    EXPECT_EQ(Status(), U"Processing " + Text(c.displayName) + U" Please Wait...");
    EXPECT_TRUE(w->ProcessingText->Visible());
    EXPECT_EQ(Output(), U"The analysis of your text will appear here.");
    EXPECT_EQ(w->TabPanel1->Value(), 1);
    EXPECT_FALSE(w->PreviousBtn->Enabled());
    EXPECT_FALSE(w->NextButton->Enabled());
    EXPECT_EQ(w->marker->GetText(), U"");
    EXPECT_EQ(w->currentAlgortihm, U"");
    EXPECT_FALSE(Window1::singleMethodCalled);

    ASSERT_TRUE(WaitForTimer3());
    EXPECT_GE(fw::NowMs() - start, 7000);
    const Text expected = c.noIssue;
    if (expected == kNone || expected == U"No Issues Identified")
      EXPECT_EQ(Output(), expected);
    else
      EXPECT_EQ(fw::Left(Output(), fw::Len(expected)), expected);
    EXPECT_FALSE(w->ProcessingText->Visible());
    EXPECT_EQ(Window1::singleMethodOutput, U"");
    EXPECT_FALSE(w->NextButton->Enabled());
    EXPECT_FALSE(w->PreviousBtn->Enabled());
    EXPECT_EQ(w->marker->GetText(), U"");
    EXPECT_EQ(w->results.size(), 1u);
    EXPECT_EQ(fw::testing::RunningThreadCount(), 0);
  }
}

TEST_F(CommandsTest, SingleCheckShowsItsOutputOnlyAfterSevenSeconds) {
  Paste(U"I don't think so. We can't go. It's late. They won't come. You're right.");
  const int64_t start = fw::NowMs();
  ASSERT_TRUE(Choose(U"AnalyzeAbbreviations"));
  // The command held the main thread for its 2000 ms pause.
  EXPECT_GE(fw::NowMs() - start, 2000);
  fw::testing::Advance(start + 6900 - fw::NowMs());
  EXPECT_EQ(Output(), U"The analysis of your text will appear here.");
  ASSERT_TRUE(WaitForTimer3());
  const Text out = Output();
  EXPECT_EQ(fw::Left(out, 3), U"1. ");
  EXPECT_TRUE(fw::Contains(out, U"don’t"));
  EXPECT_FALSE(fw::Contains(out, U"^"));
  // The highlighted form is bold.
  const int64_t at = fw::InStr(out, U"’t ");
  ASSERT_GT(at, 0);
  EXPECT_TRUE(w->outputtext->IsBold(at - 1));
  EXPECT_FALSE(w->outputtext->IsBold(0));
}

// The second check chosen before the first was shown: one firing, the
// second check's output.
TEST_F(CommandsTest, SecondSingleCheckBeforeTheFirstWasShown) {
  Paste(U"A text.");
  ASSERT_TRUE(Choose(U"AnalyzeParagraphLength"));
  fw::testing::Advance(1000);
  ASSERT_TRUE(Choose(U"AnalyzeSentenceLength"));
  ASSERT_TRUE(WaitForTimer3());
  EXPECT_EQ(Output(), kNone);
}

// The paragraph-endings check at start-up or after a clear examines the
// writer's text, not an empty prepared text.
TEST_F(CommandsTest, ParagraphEndingsCheckPreparesAnEmptyText) {
  const Text essay = LongEssay();
  Paste(essay);
  Window1::workingtext.clear();
  ASSERT_TRUE(Choose(U"ParagrahEndings"));
  EXPECT_EQ(Window1::workingtext, w->cleanthetext());
  ASSERT_TRUE(WaitForTimer3());
  const Text last = U"Every student writes one more plain sentence in this long paragraph at the very end.";
  const Text e4 = U"\n\n\n\n";
  EXPECT_EQ(Output(), U"1. " + last + e4 + U"2. " + last + e4 + U"3. " + last + e4);
}

// A run that is still working when a check is chosen is stopped: its
// analyzers would change the display name the check's timer tests.
TEST_F(CommandsTest, SingleCheckStopsARunningRun) {
  Paste(SmallEssay());
  ASSERT_TRUE(Choose(U"ProcessAllIssues"));
  fw::testing::Advance(1500);
  ASSERT_TRUE(Choose(U"AnalyzeSentenceLength"));
  EXPECT_FALSE(w->ProgressThread.IsRunning());
  EXPECT_FALSE(w->Timer1.Enabled());
  ASSERT_TRUE(WaitForTimer3());
  EXPECT_EQ(Output(), kNone);
  EXPECT_FALSE(w->ProcessingText->Visible());
}

// The index an item delivers is ignored.
TEST_F(CommandsTest, SingleCheckIgnoresTheIndex) {
  for (int64_t index : {int64_t{1}, int64_t{0}, int64_t{-7}, int64_t{99}}) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(w->HandleMenu(U"AnalyzeSentenceLength", index));
    EXPECT_EQ(Status(), U"Processing Sentence Length Please Wait...");
    ASSERT_TRUE(WaitForTimer3());
    EXPECT_EQ(Output(), kNone);
  }
}

namespace {

// The essay a check is asked about and another one; each check below finds
// something different in the two (a contraction, a "which" without a comma,
// a long sentence, the last sentences of long paragraphs).
Text EssayA() {
  return U"We met early in the morning. They don't agree with the plan which we wrote together. "
         U"It rained all day long in the valley, and the long road to the northern town was closed "
         U"to every car, truck and bus that wanted to reach the market before the evening came, so "
         U"the farmers who had walked there since dawn turned back with their baskets still full and "
         U"their hopes low. "
         U"We went home.\n\n" +
         LongEssay();
}
Text EssayB() {
  Text t = LongEssay();
  t = fw::ReplaceAll(t, U"at the very end.", U"at the close of it.");
  return U"Our team can't say which road is best. I won't go. They left. We stayed.\n\n" + t;
}

}  // namespace

// A single check reports on the essay in the input area now, whatever ran
// before it: its output is the one it gives on that essay after a clear.
TEST_F(CommandsTest, SingleCheckReadsTheEssayInTheInputArea) {
  const auto runCheck = [this](const Text& item) {
    ASSERT_TRUE(Choose(item));
    ASSERT_TRUE(WaitForTimer3());
  };
  const auto fullRun = [this] {
    ASSERT_TRUE(Choose(U"ProcessAllIssues"));
    ASSERT_TRUE(WaitForTimer1());
  };
  struct Before {
    const char* name;
    std::function<void(const Text& item)> run;
  };
  const Before befores[] = {
      {"nothing", [](const Text&) {}},
      {"the same check on another essay",
       [&](const Text& item) {
         Paste(EssayB());
         runCheck(item);
       }},
      {"a full run on another essay",
       [&](const Text&) {
         Paste(EssayB());
         fullRun();
       }},
      {"a full run on the same essay",
       [&](const Text&) {
         Paste(EssayA());
         fullRun();
       }},
  };
  const Text items[] = {U"AnalyzeAbbreviations", U"AnalyzeWhichvsThat", U"AnalyzeSentenceLength",
                        U"ParagrahEndings"};

  for (const Text& item : items) {
    SCOPED_TRACE(fw::ToUtf8(item));
    // What the check says on each essay straight after a clear.
    std::vector<Text> afterClear;
    for (const Text& essay : {EssayA(), EssayB()}) {
      ASSERT_TRUE(Choose(U"cleartextbtn"));
      Paste(essay);
      runCheck(item);
      afterClear.push_back(Output());
    }
    ASSERT_NE(afterClear[0], afterClear[1]);

    for (const Before& before : befores) {
      SCOPED_TRACE(before.name);
      ASSERT_TRUE(Choose(U"cleartextbtn"));
      before.run(item);
      // The writer puts essay A in the box, as an edit would, and asks again.
      Paste(EssayA());
      runCheck(item);
      EXPECT_EQ(Output(), afterClear[0]);
      EXPECT_TRUE(Window1::workingtext == w->cleanthetext());
    }
  }
}
