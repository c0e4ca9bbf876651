// Group runs ("Check ALL these issues"), end to end in virtual time.
#include <map>

#include "commands_fixture.h"

namespace {

struct Group {
  const char32_t* item;
  fw::Thread Window1::*thread;
  int analyzers;  // each followed by a pause of 1300 ms
};

const Group kGroups[] = {
    {U"CheckAllParagraphAnalyze", &Window1::ParagraphAnalyzeThread, 4},
    {U"CheckAllSentenceAnalyze", &Window1::SentenceAnalyzeThread, 4},
    {U"CheckAllWordAnalyze", &Window1::WordingAnalyzeThread, 8},
    {U"CheckAllReferenceAnalyze", &Window1::ReferenceAnalyzeThread, 3},
    {U"CheckAllTextualAnalyze", &Window1::TextualAnalyzeThread, 3},
};

}  // namespace

TEST_F(CommandsTest, EachGroupRunWithoutFindingsShowsNoIssues) {
  for (const Group& g : kGroups) {
    SCOPED_TRACE(fw::ToUtf8(g.item));
    fw::testing::ClearMessages();
    Paste(U"");
    const int64_t start = fw::NowMs();
    ASSERT_TRUE(Choose(g.item));
    EXPECT_TRUE((w->*g.thread).IsRunning());
    EXPECT_TRUE(w->ProcessingText->Visible());
    EXPECT_EQ(w->TabPanel1->Value(), 1);
    ASSERT_TRUE(WaitForTimer4());
    // The last analyzer starts after the pauses of the ones before it.
    EXPECT_GE(fw::NowMs() - start, (g.analyzers - 1) * 1300);
    EXPECT_TRUE(w->results.empty());
    EXPECT_EQ(Output(), U"No issues identified.");
    EXPECT_TRUE(fw::testing::Messages().empty());
    EXPECT_EQ(w->marker->GetText(), U"");
    EXPECT_FALSE(w->ProcessingText->Visible());
    EXPECT_EQ(Window1::CheckALLsubmenu, U"");
    EXPECT_EQ(w->currentAlgortihm, U"");
    EXPECT_FALSE((w->*g.thread).IsRunning());
  }
}

TEST_F(CommandsTest, ParagraphGroupRunShowsItsPages) {
  Paste(SmallEssay());
  Window1::QFResultTxt = U"earlier rows\n";
  ASSERT_TRUE(Choose(U"CheckAllParagraphAnalyze"));
  ASSERT_TRUE(WaitForTimer4());
  ASSERT_FALSE(w->results.empty());
  EXPECT_EQ(fw::Left(Output(), 28), U"Quillora: Paragraph Length\n\n");
  EXPECT_TRUE(w->outputtext->IsBold(0));
  EXPECT_EQ(w->marker->GetText(),
            U"1  of  " + fw::Str(static_cast<int64_t>(w->results.size())));
  EXPECT_TRUE(w->PreviousBtn->Enabled());
  EXPECT_TRUE(w->NextButton->Enabled());
  EXPECT_EQ(fw::testing::Messages(), std::vector<Text>{ExpectedUsageMessage()});
  EXPECT_EQ(w->Timer4.GetMode(), fw::Timer::Mode::Off);
  // A group run adds its rows to what earlier runs left.
  EXPECT_EQ(fw::Left(Window1::QFResultTxt, 13), U"earlier rows\n");
  EXPECT_EQ(fw::testing::RunningThreadCount(), 0);
}

// The sentence group begins with the choppy-sentences check, whose name
// ends a full run but not a group run.
TEST_F(CommandsTest, SentenceGroupShowsProgressUntilTheGroupEndSignal) {
  ASSERT_TRUE(Choose(U"CheckAllSentenceAnalyze"));
  fw::testing::Advance(1100);
  EXPECT_EQ(Status(), U"Processing Choppy Sentences Please Wait...");
  EXPECT_TRUE(w->Timer4.Enabled());
  fw::testing::Advance(1000);
  EXPECT_EQ(Status(), U"Processing Overly-Complex Sentences Please Wait...");
  ASSERT_TRUE(WaitForTimer4());
  EXPECT_EQ(Output(), U"No issues identified.");
}

// With no display name the status line holds two blanks in a row.
TEST_F(CommandsTest, GroupStatusLineWithEmptyName) {
  w->currentAlgortihm.clear();
  w->Timer4.SetEnabled(true);
  w->Timer4.SetMode(fw::Timer::Mode::Multiple);
  fw::testing::Advance(1000);
  EXPECT_EQ(Status(), U"Processing  Please Wait...");
  EXPECT_TRUE(w->Timer4.Enabled());
}

// Checks that rewrite their own copy of the text (turned apostrophes, joined
// phrases, marked "might have", deleted "which" phrases, tidied blanks) come
// before checks that quote the same sentences: every page of a group run is
// the page the full run shows for that check.
TEST_F(CommandsTest, GroupRunPagesAreTheFullRunPages) {
  const Text paragraph =
      U"However, this author's view is due to 5 causes which might have mattered (Smith, 2010). "
      U"We don't know a lot about the chairman, which we met, and he might go as it is due to "
      U"rain. Then this suggests the house in which we live, 'home,' which we love. They might "
      U"have seen it. And it is due to the United States (Jones, 2012). It said: one; two: three; "
      U"four: five.";
  Paste(U"Intro line here. " + paragraph + U"\n\nA second line here. " + paragraph);
  ASSERT_TRUE(Choose(U"ProcessAllIssues"));
  ASSERT_TRUE(WaitForTimer1());
  const auto title = [](const Text& page) { return fw::Left(page, fw::InStr(2, page, U"^")); };
  std::map<Text, Text> fullPages;
  for (const Text& page : w->results) fullPages[title(page)] = page;
  ASSERT_GE(fullPages.size(), 8u);

  size_t compared = 0;
  for (const Text group : {U"CheckAllParagraphAnalyze", U"CheckAllSentenceAnalyze",
                           U"CheckAllWordAnalyze", U"CheckAllReferenceAnalyze"}) {
    SCOPED_TRACE(fw::ToUtf8(group));
    ASSERT_TRUE(Choose(group));
    ASSERT_TRUE(WaitForTimer4());
    for (const Text& page : w->results) {
      SCOPED_TRACE(fw::ToUtf8(title(page)));
      ASSERT_EQ(fullPages.count(title(page)), 1u);
      EXPECT_EQ(page, fullPages[title(page)]);
      ++compared;
    }
  }
  EXPECT_GE(compared, fullPages.size() - 1);
}
