// Full, single-page and frequency-report runs, end to end in virtual time
// through the menu commands.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <chrono>
#include <functional>
#include <iostream>

#include "commands_fixture.h"

namespace {

const Text kTitle = U"Quillora: Paragraph Length";

// The labels of the frequency rows, before their tabs, one per line.
std::vector<Text> RowLabels(const Text& report) {
  std::vector<Text> labels;
  for (const Text& line : fw::Split(report, fw::EndOfLine)) {
    if (line.empty()) continue;
    const int64_t tab = fw::InStrB(line, U"\t");
    labels.push_back(tab > 0 ? fw::Left(line, tab - 1) : line);
  }
  return labels;
}

// Where each row of the output area that holds a tab has its label end and
// the text after the tab begin, in pixels, as Qt lays the shown text out.
struct RowPlace {
  int labelEnd;
  int countStart;
};
std::vector<RowPlace> RowPlaces(const fw::TextArea& area) {
  QTextEdit* e = area.edit();
  std::vector<RowPlace> rows;
  for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
    const int tab = static_cast<int>(b.text().indexOf(u'\t'));
    if (tab < 0) continue;
    QTextCursor c(b);
    c.setPosition(b.position() + tab);
    const int labelEnd = e->cursorRect(c).left();
    c.setPosition(b.position() + tab + 1);
    rows.push_back({labelEnd, e->cursorRect(c).left()});
  }
  return rows;
}

}  // namespace

// Page 1 of the pages, title bold and coloured, marker, paging, message.
TEST_F(CommandsTest, FullRunShowsFirstPageWithMarkerAndUsageMessage) {
  Paste(SmallEssay());
  ASSERT_TRUE(Choose(U"ProcessAllIssues"));
  // The launch leaves the Results page with an empty output area and the
  // status line shown.
  EXPECT_EQ(w->TabPanel1->Value(), 1);
  EXPECT_TRUE(w->outputtext->Visible());
  EXPECT_EQ(Output(), U"");
  EXPECT_TRUE(w->ProcessingText->Visible());
  EXPECT_TRUE(w->results.empty());

  ASSERT_TRUE(WaitForTimer1());
  ASSERT_FALSE(w->results.empty());
  EXPECT_EQ(fw::Left(w->results[0], 28), U"^" + kTitle + U"^");

  const Text out = Output();
  EXPECT_EQ(fw::Left(out, 28), kTitle + U"\n\n");
  EXPECT_TRUE(fw::Contains(out, U"Number of sentences = 16"));
  EXPECT_FALSE(fw::Contains(out, U"^"));
  for (int64_t i = 0; i < fw::Len(kTitle); ++i) {
    EXPECT_TRUE(w->outputtext->IsBold(i)) << i;
    EXPECT_EQ(w->outputtext->ColorAt(i), 0x409BFCu) << i;
    EXPECT_EQ(w->outputtext->PointSizeAt(i), 16) << i;
  }
  EXPECT_FALSE(w->outputtext->IsBold(fw::Len(kTitle) + 2));

  EXPECT_EQ(w->marker->GetText(),
            U"1  of  " + fw::Str(static_cast<int64_t>(w->results.size())));
  EXPECT_TRUE(w->PreviousBtn->Enabled());
  EXPECT_TRUE(w->NextButton->Enabled());
  ASSERT_EQ(fw::testing::Messages().size(), 1u);
  EXPECT_EQ(fw::testing::Messages()[0], ExpectedUsageMessage());

  EXPECT_FALSE(w->ProcessingText->Visible());
  EXPECT_EQ(Status(), U"");
  EXPECT_EQ(w->currentAlgortihm, U"");
  EXPECT_EQ(w->Timer1.GetMode(), fw::Timer::Mode::Off);
  EXPECT_EQ(fw::testing::RunningThreadCount(), 0);
}

TEST_F(CommandsTest, FullRunWithoutFindingsShowsTheNoticeAndNoMessage) {
  for (const Text item : {U"ProcessAllIssues", U"ProcessEve"}) {
    SCOPED_TRACE(fw::ToUtf8(item));
    fw::testing::ClearMessages();
    w->outputtext->SetText(U"left over");
    Paste(U"");
    ASSERT_TRUE(Choose(item));
    ASSERT_TRUE(WaitForTimer1());
    EXPECT_TRUE(w->results.empty());
    EXPECT_EQ(Output(), ExpectedNoFindingsNotice());
    EXPECT_FALSE(w->outputtext->IsBold(0));
    EXPECT_TRUE(fw::testing::Messages().empty());
    EXPECT_EQ(w->marker->GetText(), U"");
    EXPECT_FALSE(w->NextButton->Enabled());
    EXPECT_FALSE(w->ProcessingText->Visible());
  }
}

// The status line follows the analyzers: each starts 1300 ms after the one
// before (the first at once), Timer1 looks every 1000 ms. The topic-sentence
// check stores no name; the last check's name is never shown, since the run
// has ended by the first tick after it started.
TEST_F(CommandsTest, StatusLineShowsEachRunningAnalyzer) {
  Paste(SmallEssay());
  ASSERT_TRUE(Choose(U"ProcessAllIssues"));
  std::vector<Text> seen;
  ASSERT_TRUE(fw::testing::RunUntil(
      [&] {
        const Text s = Status();
        if (!s.empty() && (seen.empty() || seen.back() != s)) seen.push_back(s);
        return !w->Timer1.Enabled();
      },
      120000));
  const std::vector<Text> names = {
      U"Paragraph Length",      U"Sentence Length",    U"Double Transitionals",
      U"Overly-Complex Sentences", U"Fake Transitionals", U"Lonely Transitionals",
      U"Sentence Starter",      U"Which vs That",      U"Unclear 'This' Issue",
      U"Fake Friends",          U"Contractions",       U"Symbol Issues",
      U"Inclusive Terms",       U"May Vs Might Have",  U"Pronoun Cohesion",
      U"Numbers Issue",         U"Missing References", U"Problematic Reference Positioning",
  };
  std::vector<Text> expected;
  for (const Text& n : names) expected.push_back(U"Processing " + n + U" Please Wait...");
  EXPECT_EQ(seen, expected);
}

TEST_F(CommandsTest, SinglePageRunShowsOneText) {
  Paste(SmallEssay());
  ASSERT_TRUE(Choose(U"AnalyzeProcessEverythingsinglepage"));
  EXPECT_TRUE(Window1::singlePageProcessEB);
  ASSERT_TRUE(WaitForTimer1());

  const Text out = Output();
  EXPECT_EQ(fw::Left(out, 28), kTitle + U"\n\n");
  EXPECT_TRUE(w->outputtext->IsBold(0));
  EXPECT_FALSE(fw::Contains(out, U"^"));
  // Every page's title appears in the one text, in run order.
  ASSERT_FALSE(w->results.empty());
  int64_t from = 1;
  for (const Text& page : w->results) {
    const int64_t close = fw::InStrB(2, page, U"^");
    ASSERT_GT(close, 1);
    const Text title = fw::Mid(page, 2, close - 2);
    const int64_t at = fw::InStrB(from, out, title);
    EXPECT_GT(at, 0) << fw::ToUtf8(title);
    if (at > 0) from = at + 1;
  }
  EXPECT_FALSE(Window1::singlePageProcessEB);
  EXPECT_TRUE(fw::testing::Messages().empty());
  EXPECT_EQ(w->marker->GetText(), U"");
}

TEST_F(CommandsTest, SinglePageRunWithoutFindingsShowsTheNotice) {
  ASSERT_TRUE(Choose(U"AnalyzeProcessEverythingsinglepage"));
  ASSERT_TRUE(WaitForTimer1());
  EXPECT_EQ(Output(), ExpectedNoFindingsNotice());
  EXPECT_TRUE(fw::testing::Messages().empty());
}

TEST_F(CommandsTest, FrequencyReportShowsItsRowsInRunOrder) {
  Paste(SmallEssay());
  ASSERT_TRUE(Choose(U"AnalyzeQuilloraFrequenciesQF"));
  EXPECT_TRUE(Window1::FrequencyBool);
  ASSERT_TRUE(WaitForTimer1());

  const std::vector<Text> expected = {
      U"Total Number of Words in Essay: ",
      U"Number of Paragraphs Processed: ",
      U"Quillora: Paragraph Length",
      U"Quillora: Sentence Length",
      U"Quillora: Doubled Transitional",
      U"Quillora: Topic Sentence Issues",
      U"Quillora: Overly-Complex Sentences",
      U"Quillora: Fake Transitionals",
      U"Quillora: Lonely Transitionals",
      U"Quillora: Sentence Starter Issues",
      U"Quillora: THAT vs comma-WHICH",
      U"Quillora: Unclear 'this' Issues",
      U"Quillora: Fake Friends Issues",
      U"Quillora: Contractions",
      U"Quillora: Symbols",
      U"Quillora: Counter Argument",
      U"Quillora: Inclusive Terms",
      U"Quillora: May vs Might Have",
      U"Quillora: Pronoun Cohesion",
      U"Quillora: Numbers Issues",
      U"Quillora: Referencing Coordination",
      U"Quillora: Missing References",
      U"Quillora: Problematic Reference Positioning",
      U"Quillora: Synthesis",
      U"Quillora: Choppy Sentences",
  };
  EXPECT_EQ(RowLabels(Output()), expected);
  // The essay's long paragraph is the one paragraph-length finding.
  EXPECT_TRUE(fw::Contains(Output(), U"Quillora: Paragraph Length\t1\n"));
  // Shown as it stands: no bold rendering, no message, no marker.
  EXPECT_FALSE(w->outputtext->IsBold(0));
  EXPECT_TRUE(fw::testing::Messages().empty());
  EXPECT_EQ(w->marker->GetText(), U"");
  EXPECT_FALSE(Window1::FrequencyBool);
  EXPECT_EQ(w->Timer1.GetMode(), fw::Timer::Mode::Off);
}

// Shown in the window, the frequency report reads as a table: every count
// stands in one column clear of the longest label, while the text keeps its
// tabs. Whatever the output area shows next has the default tab stops again.
TEST_F(CommandsTest, FrequencyReportShowsItsCountsInOneColumn) {
  const double defaultTabStops = QTextEdit().tabStopDistance();
  struct Next {
    const char* name;
    std::function<bool()> show;  // false: the page was not shown
    bool table;                  // the frequency report again
  };
  const Next nexts[] = {
      {"full run", [&] { return Choose(U"ProcessAllIssues") && WaitForTimer1(); }, false},
      {"single-page run",
       [&] { return Choose(U"AnalyzeProcessEverythingsinglepage") && WaitForTimer1(); }, false},
      {"group run", [&] { return Choose(U"CheckAllParagraphAnalyze") && WaitForTimer4(); }, false},
      {"single check", [&] { return Choose(U"AnalyzeSentenceLength") && WaitForTimer3(); }, false},
      {"power words", [&] { return Choose(U"AnalyzePowerWords"); }, false},
      {"clearing", [&] { return Choose(U"cleartextbtn"); }, false},
      {"the frequency report again",
       [&] { return Choose(U"AnalyzeQuilloraFrequenciesQF") && WaitForTimer1(); }, true},
  };
  for (const Next& next : nexts) {
    SCOPED_TRACE(next.name);
    Paste(SmallEssay());
    // A page with bold, larger titles comes first, as a writer's runs go.
    ASSERT_TRUE(Choose(U"ProcessAllIssues"));
    ASSERT_TRUE(WaitForTimer1());
    ASSERT_TRUE(Choose(U"AnalyzeQuilloraFrequenciesQF"));
    ASSERT_TRUE(WaitForTimer1());

    EXPECT_EQ(Output(), Window1::QFResultTxt);
    EXPECT_TRUE(fw::Contains(Output(), U"Quillora: Sentence Starter Issues\t"));
    const std::vector<RowPlace> rows = RowPlaces(*w->outputtext);
    ASSERT_EQ(rows.size(), 25u);
    for (const RowPlace& row : rows) {
      EXPECT_EQ(row.countStart, rows[0].countStart);
      EXPECT_GT(row.countStart, row.labelEnd);
    }
    const double tableStops = w->outputtext->TabStopDistance();
    EXPECT_NE(tableStops, defaultTabStops);

    ASSERT_TRUE(next.show());
    EXPECT_EQ(w->outputtext->TabStopDistance(), next.table ? tableStops : defaultTabStops);
    commands::StopEveryWorker(*w);
    fw::testing::ClearMessages();
  }
}

// Timer1 does not take the last analyzer's name alone for the end: while
// the run's thread is still at work the tick is a progress tick.
TEST_F(CommandsTest, Timer1WaitsForTheRunsThreadToFinish) {
  // A stand-in for the run's last check: its name is stored at once, its
  // page only after 3.5 s of work.
  Window1* win = w;
  win->ProgressThread.Run = [win] {
    win->currentAlgortihm = U"Choppy Sentences";
    fw::Sleep(3500);
    win->results.push_back(U"^Quillora: Choppy Sentences^\nlast page");
  };
  struct Restore {
    Window1* win;
    ~Restore() { win->ProgressThread.Run = [w = win] { w->ProgressThread_Run(); }; }
  } restore{win};
  ASSERT_TRUE(Choose(U"ProcessEve"));
  fw::testing::Advance(1100);
  EXPECT_TRUE(w->Timer1.Enabled());
  EXPECT_EQ(Status(), U"Processing Choppy Sentences Please Wait...");
  fw::testing::Advance(2000);
  EXPECT_TRUE(w->Timer1.Enabled());
  EXPECT_TRUE(w->results.empty());

  ASSERT_TRUE(WaitForTimer1());
  ASSERT_EQ(w->results.size(), 1u);
  EXPECT_EQ(Output(), U"Quillora: Choppy Sentences\nlast page");
  EXPECT_EQ(w->marker->GetText(), U"1  of  1");
}

// An unfinished single-page or frequency run leaves its flag set; the next
// plain full run still ends in the paged display.
TEST_F(CommandsTest, PlainFullRunEndsPagedWhateverFlagsWereLeft) {
  struct Case {
    bool singlePage, frequency;
    const char32_t* item;
  };
  const Case cases[] = {
      {true, false, U"ProcessAllIssues"},
      {false, true, U"ProcessAllIssues"},
      {true, true, U"ProcessEve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.item));
    fw::testing::ClearMessages();
    Window1::singlePageProcessEB = c.singlePage;
    Window1::FrequencyBool = c.frequency;
    Paste(SmallEssay());
    ASSERT_TRUE(Choose(c.item));
    ASSERT_TRUE(WaitForTimer1());
    EXPECT_EQ(w->marker->GetText(),
              U"1  of  " + fw::Str(static_cast<int64_t>(w->results.size())));
    EXPECT_EQ(fw::Left(Output(), 26), kTitle);
    EXPECT_EQ(fw::testing::Messages().size(), 1u);
  }
}

// A frequency run started after an unfinished single-page run shows the
// frequency report, not the single-page text.
TEST_F(CommandsTest, FrequencyRunIgnoresALeftSinglePageFlag) {
  Window1::singlePageProcessEB = true;
  Paste(SmallEssay());
  ASSERT_TRUE(Choose(U"AnalyzeQuilloraFrequenciesQF"));
  ASSERT_TRUE(WaitForTimer1());
  EXPECT_EQ(fw::Left(Output(), 32), U"Total Number of Words in Essay: ");
}

// Choosing the run again while it works starts it over on the current text.
TEST_F(CommandsTest, RelaunchDuringARunHoldsNoPageOfTheFirstRun) {
  Paste(SmallEssay());
  ASSERT_TRUE(Choose(U"ProcessAllIssues"));
  ASSERT_TRUE(fw::testing::RunUntil([&] { return !w->results.empty(); }, 30000));
  fw::testing::Advance(3000);

  Paste(U"");
  ASSERT_TRUE(Choose(U"ProcessAllIssues"));
  EXPECT_TRUE(w->results.empty());
  EXPECT_TRUE(Window1::QFResultTxt.empty());
  ASSERT_TRUE(WaitForTimer1());
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(Output(), ExpectedNoFindingsNotice());
  EXPECT_TRUE(fw::testing::Messages().empty());
  // One run's rows: the paragraph-length header rows appear once.
  EXPECT_EQ(fw::Split(Window1::QFResultTxt, U"Total Number of Words").size(), 2u);
}

// A run of another kind that is still working is stopped by a new command:
// nothing of it lands in the new run's pages, and its group-end signals do
// not end a group run early.
TEST_F(CommandsTest, ANewCommandStopsTheRunsOfEveryOtherKind) {
  // A group run interrupted by a full run on an empty text.
  Paste(SmallEssay());
  ASSERT_TRUE(Choose(U"CheckAllParagraphAnalyze"));
  fw::testing::Advance(1500);
  Paste(U"");
  ASSERT_TRUE(Choose(U"ProcessAllIssues"));
  EXPECT_FALSE(w->ParagraphAnalyzeThread.IsRunning());
  ASSERT_TRUE(WaitForTimer1());
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(Output(), ExpectedNoFindingsNotice());

  // A full run interrupted by a group run on an empty text: the full run's
  // topic-sentence check would store the group-end signal.
  Paste(SmallEssay());
  ASSERT_TRUE(Choose(U"ProcessAllIssues"));
  fw::testing::Advance(1500);
  Paste(U"");
  ASSERT_TRUE(Choose(U"CheckAllSentenceAnalyze"));
  EXPECT_FALSE(w->ProgressThread.IsRunning());
  // The sentence group's last check starts 3900 ms after the command; the
  // full run's topic-sentence check would have signalled at 2400 ms.
  fw::testing::Advance(3500);
  EXPECT_TRUE(w->Timer4.Enabled());
  ASSERT_TRUE(WaitForTimer4());
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(Output(), U"No issues identified.");
  EXPECT_FALSE(w->Timer1.Enabled());
}

TEST_F(CommandsTest, ClearDuringARunLeavesNothingBehind) {
  Paste(SmallEssay());
  ASSERT_TRUE(Choose(U"ProcessAllIssues"));
  ASSERT_TRUE(fw::testing::RunUntil([&] { return !w->results.empty(); }, 30000));
  fw::testing::Advance(2000);

  ASSERT_TRUE(Choose(U"cleartextbtn"));
  EXPECT_EQ(fw::testing::Messages(), std::vector<Text>{U"Paste your new text here."});
  EXPECT_FALSE(w->ProcessingText->Visible());
  EXPECT_EQ(fw::testing::RunningThreadCount(), 0);

  fw::testing::Advance(60000);
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(w->resultsIndex, 0);
  EXPECT_EQ(Output(), U"");
  EXPECT_EQ(w->inputtext->GetText(), U"");
  EXPECT_EQ(w->marker->GetText(), U"");
  EXPECT_EQ(Window1::workingtext, U"");
  EXPECT_FALSE(w->ProcessingText->Visible());
  EXPECT_FALSE(w->PreviousBtn->Enabled());
  EXPECT_FALSE(w->NextButton->Enabled());
  EXPECT_EQ(w->TabPanel1->Value(), 0);
  for (fw::Timer* t : {&w->Timer1, &w->Timer2, &w->Timer3, &w->Timer4})
    EXPECT_FALSE(t->Enabled());
  // Only the clear's own message was shown.
  EXPECT_EQ(fw::testing::Messages().size(), 1u);
}

TEST_F(CommandsTest, ClearResetsTheSentenceNumberAndKeepsTheReports) {
  Window1::customNoSent = 7;
  Window1::QFResultTxt = U"rows";
  Window1::ProcessEverythingTextResult = U"blocks";
  w->results = {U"^A^", U"^B^"};
  w->resultsIndex = 1;
  ASSERT_TRUE(Choose(U"cleartextbtn"));
  EXPECT_EQ(Window1::customNoSent, 3);
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(w->resultsIndex, 0);
  EXPECT_EQ(Window1::QFResultTxt, U"rows");
  EXPECT_EQ(Window1::ProcessEverythingTextResult, U"blocks");
  // The output clearing comes after the input clearing's text.
  EXPECT_EQ(Output(), U"");
}

// The figure a writer would feel: a whole full run in virtual time.
TEST_F(CommandsTest, VirtualTimeFullRunRealDuration) {
  Paste(SmallEssay());
  const auto start = std::chrono::steady_clock::now();
  const int64_t virtualStart = fw::NowMs();
  ASSERT_TRUE(Choose(U"ProcessAllIssues"));
  ASSERT_TRUE(WaitForTimer1());
  const auto realMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count();
  // At least the 19 pauses of the run.
  EXPECT_GE(fw::NowMs() - virtualStart, 19 * 1300);
  std::cout << "[ figure   ] full run: " << (fw::NowMs() - virtualStart)
            << " ms virtual, " << realMs << " ms real\n";
}
