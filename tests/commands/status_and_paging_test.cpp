// The status line and the paging controls from a command's start to its
// end: never the text of an earlier check, never a page marker or a paging
// button that disagrees with what the output area shows.
#include "commands_fixture.h"

namespace {

// Left by a single check of the which-and-that check: a text no run shows
// (the runs show the analyzer's own "Which vs That").
const Text kStaleStatus = U"Processing Which Vs That Please Wait...";

struct Launch {
  const char32_t* item;
  const char32_t* firstAnalyzer;  // named by the run's first tick
  bool pagedEnding;               // ends on page 1 when it found something
};

const Launch kLaunches[] = {
    {U"ProcessAllIssues", U"Paragraph Length", true},
    {U"ProcessEve", U"Paragraph Length", true},
    {U"AnalyzeProcessEverythingsinglepage", U"Paragraph Length", false},
    {U"AnalyzeQuilloraFrequenciesQF", U"Paragraph Length", false},
    {U"CheckAllParagraphAnalyze", U"Double Transitionals", true},
    {U"CheckAllSentenceAnalyze", U"Choppy Sentences", true},
    {U"CheckAllWordAnalyze", U"Contractions", true},
    {U"CheckAllReferenceAnalyze", U"Missing References", true},
    {U"CheckAllTextualAnalyze", U"Counter Argument", true},
};

class StatusAndPagingTest : public CommandsTest {
 protected:
  // What a single check leaves in the status line, and the paging of an
  // earlier run with 18 pages, page 3 shown.
  void LeaveAnEarlierCheckAndRun() {
    Paste(SmallEssay());
    EXPECT_TRUE(Choose(U"AnalyzeWhichvsThat"));
    EXPECT_TRUE(WaitForTimer3());
    EXPECT_EQ(Status(), kStaleStatus);
    w->results.clear();
    for (int i = 1; i <= 18; ++i) w->results.push_back(U"^Quillora: Earlier^\n\n" + fw::Str(int64_t{i}));
    w->resultsIndex = 2;
    w->marker->SetText(U"3  of  18");
    w->PreviousBtn->SetEnabled(true);
    w->NextButton->SetEnabled(true);
    fw::testing::ClearMessages();
  }

  bool PagingOff() const {
    return !w->PreviousBtn->Enabled() && !w->NextButton->Enabled() && w->marker->GetText().empty();
  }
  bool Running() const { return w->Timer1.Enabled() || w->Timer4.Enabled(); }
};

// From the launch to the end: the status line is empty until the first tick
// names the run's own first analyzer; paging stays off while pages come in;
// the end turns it on with page 1 when it shows page 1.
TEST_F(StatusAndPagingTest, ARunShowsOnlyItsOwnStatusAndNoPagingUntilPageOne) {
  for (const Launch& c : kLaunches) {
    SCOPED_TRACE(fw::ToUtf8(c.item));
    LeaveAnEarlierCheckAndRun();

    ASSERT_TRUE(Choose(c.item));
    EXPECT_TRUE(w->ProcessingText->Visible());
    EXPECT_EQ(Status(), U"");
    EXPECT_TRUE(PagingOff());

    std::vector<Text> statuses;
    bool pagingOffThroughout = true;
    bool pagedDuringTheRun = false;
    ASSERT_TRUE(fw::testing::RunUntil(
        [&] {
          if (!Running()) return true;
          const Text s = Status();
          if (!s.empty() && (statuses.empty() || statuses.back() != s)) statuses.push_back(s);
          pagingOffThroughout = pagingOffThroughout && PagingOff();
          if (!w->results.empty() && !pagedDuringTheRun) {
            // Options > Next presses the button: nothing moves.
            const Text shown = Output();
            w->NextButton->Push();
            w->PreviousBtn->Push();
            pagedDuringTheRun = true;
            EXPECT_EQ(Output(), shown);
            EXPECT_EQ(w->resultsIndex, 0);
          }
          return false;
        },
        120000));
    EXPECT_TRUE(pagingOffThroughout);
    EXPECT_EQ(pagedDuringTheRun, !w->results.empty());
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.front(), U"Processing " + Text(c.firstAnalyzer) + U" Please Wait...");
    for (const Text& s : statuses) EXPECT_NE(s, kStaleStatus);

    if (c.pagedEnding && !w->results.empty()) {
      EXPECT_EQ(w->marker->GetText(), U"1  of  " + fw::Str(static_cast<int64_t>(w->results.size())));
      EXPECT_TRUE(w->PreviousBtn->Enabled());
      EXPECT_TRUE(w->NextButton->Enabled());
      EXPECT_EQ(Output(), fw::ReplaceAllB(w->results.front(), U"^", U""));
    } else {
      EXPECT_TRUE(PagingOff());
    }
  }
}

// Launching again while a run is under way: the second launch starts from an
// empty status line with paging off, even once the first run had pages.
TEST_F(StatusAndPagingTest, RelaunchMidRunStartsAfresh) {
  Paste(SmallEssay());
  ASSERT_TRUE(Choose(U"ProcessAllIssues"));
  ASSERT_TRUE(fw::testing::RunUntil([&] { return w->results.size() >= 2; }, 120000));
  ASSERT_NE(Status(), U"");
  ASSERT_TRUE(Choose(U"CheckAllParagraphAnalyze"));
  EXPECT_EQ(Status(), U"");
  EXPECT_TRUE(PagingOff());
  EXPECT_TRUE(w->results.empty());
}

// The commands that show something other than a run's pages turn paging off
// and keep it off: no marker of the earlier run beside disabled buttons.
TEST_F(StatusAndPagingTest, SingleCheckClearAndPowerWordsLeaveNoStaleMarker) {
  struct Case {
    const char32_t* item;
    const char32_t* status;  // a single check's own, until Timer3 shows its output
  } cases[] = {
      {U"AnalyzeSentenceLength", U"Processing Sentence Length Please Wait..."},
      {U"AnalyzeReferencingIssues1", U"Processing Missing References Please Wait..."},
      {U"cleartextbtn", nullptr},
      {U"AnalyzePowerWords", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.item));
    LeaveAnEarlierCheckAndRun();
    ASSERT_TRUE(Choose(c.item));
    EXPECT_TRUE(PagingOff());
    if (c.status) {
      EXPECT_EQ(Status(), c.status);
      ASSERT_TRUE(WaitForTimer3());
      EXPECT_TRUE(PagingOff());
    }
  }
}

}  // namespace
