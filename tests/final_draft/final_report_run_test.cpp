// The final-report run end to end in virtual time: the command, the worker
// with its pauses, the end timer, and the review that follows it up to the
// report on the clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <vector>

#include "app/quillora.h"
#include "core/window1.h"
#include "core/wordlists.h"
#include "final_draft/final_draft_window.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/menus.h"
#include "framework/scheduler.h"
#include "main_window_test_support.h"
#include "test_support.h"

using fw::Text;

namespace {

const Text kDoneMessage =
    U"Processing of algortihms have been complete. Please use the Final Draft Window to enter your "
    U"response.";
const Text kDashes = U"------------------------------------";
const Text kHeader =
    U" Your Final Report is ready to be sent to your instructor.\n"
    U" You should paste it into a Word document and send it via email or however your instructor "
    U"has requested.\n"
    U" Once you have done so, you can CLOSE this window.\n\n" +
    Text(81, U' ') + U"FINAL REPORT \n\n";

Text Paragraph(int sentences, const Text& sentence) {
  Text t;
  for (int i = 0; i < sentences; ++i) {
    if (i > 0) t += U" ";
    t += sentence;
  }
  return t;
}

// Sixteen short sentences that all start alike, then a paragraph with
// contractions and numbers written as digits.
Text SmallEssay() {
  return Paragraph(16, U"The cat sat on the warm mat.") + U"\n\n" +
         U"Dogs don't like 5 long walks in the park, and they can't run 10 miles. They run fast." +
         U"\n\n" + U"This is good. The dog may have run in the park which is big.";
}

// How many lines of dashes a report holds: two after each block.
size_t SeparatorLines(const Text& report) {
  size_t n = 0;
  for (size_t at = report.find(kDashes); at != Text::npos; at = report.find(kDashes, at + 1)) ++n;
  return n;
}

// The page as both windows show it: without carets (these essays hold no
// marks of the prepared text and no tildes).
Text Shown(const Text& page) { return fw::ReplaceAllB(page, U"^", U""); }

class FinalReportRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = FreshMainWindow();
    w->ProcessingText->SetText(U"");
    w->ProcessingText->SetVisible(false);
    if (FinalDraftWindow* old = FinalDraftWindow::Existing()) old->Close();
    FinalDraftWindow::FinalDraftResult.clear();
    wordlists::SetResourcesFolderForTests(QString(QUILLORA_SOURCE_DIR) + "/Resources");
    wordlists::ResetForTests();
    fw::SetClipboardText(U"untouched");
    fw::testing::ClearMessages();
  }

  void TearDown() override { StopEverything(); }

  void StopEverything() {
    commands::StopEveryWorker(*w);
    for (fw::Timer* t : {&w->Timer1, &w->Timer2, &w->Timer3, &w->Timer4})
      t->SetMode(fw::Timer::Mode::Off);
  }

  // Analyze > "Final Report"; the command answers false.
  void StartFinalReport() {
    const bool handled = fw::HasAppMenuHandler(U"AnalyzeFinalReportDraft")
                             ? fw::ChooseMenuItem(U"AnalyzeFinalReportDraft")
                             : App()->_AnalyzeFinalReportDraft_Action();
    EXPECT_FALSE(handled);
  }

  // Until the end timer has shown the end of the run.
  bool WaitForEnd() {
    return fw::testing::RunUntil([&] { return !w->Timer2.Enabled(); }, 120000);
  }

  // The pages of an undisturbed final-report run over `essay`.
  std::vector<Text> PagesOf(const Text& essay) {
    w->inputtext->SetText(essay);
    StartFinalReport();
    EXPECT_TRUE(WaitForEnd());
    return w->results;
  }

  FinalDraftWindow* Review() { return FinalDraftWindow::Existing(); }
  Text Status() const { return w->ProcessingText->GetText(); }

  Window1* w = nullptr;
};

TEST_F(FinalReportRunTest, RunOpensTheReviewOnPageOne) {
  w->inputtext->SetText(SmallEssay());
  w->ProcessingText->SetText(U"left from before");
  // Paging as an earlier run with pages left it.
  w->marker->SetText(U"1  of  18");
  w->PreviousBtn->SetEnabled(true);
  w->NextButton->SetEnabled(true);
  const int64_t start = fw::NowMs();
  StartFinalReport();

  // The command leaves the Results tab with the status line only.
  EXPECT_EQ(w->TabPanel1->Value(), 1);
  EXPECT_FALSE(w->outputtext->Visible());
  EXPECT_EQ(w->outputtext->GetText(), U"");
  EXPECT_FALSE(w->inputtext->Visible());
  EXPECT_EQ(w->marker->GetText(), U"");
  EXPECT_FALSE(w->PreviousBtn->Enabled());
  EXPECT_FALSE(w->NextButton->Enabled());
  EXPECT_EQ(w->alltheoutputs->GetText(), U"");
  EXPECT_TRUE(w->ProcessingText->Visible());
  EXPECT_EQ(Status(), U"");  // until the first tick names the running analyzer
  EXPECT_TRUE(w->results.empty());
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_TRUE(w->Timer2.Enabled());
  EXPECT_EQ(w->Timer2.GetMode(), fw::Timer::Mode::Multiple);
  EXPECT_FALSE(w->Timer1.Enabled());
  EXPECT_FALSE(w->Timer3.Enabled());
  EXPECT_FALSE(w->Timer4.Enabled());
  EXPECT_TRUE(w->FinalDraftThread.IsRunning());

  // The first tick, a second later, names the first analyzer, which is in
  // its pause by then.
  fw::testing::Advance(1000);
  EXPECT_EQ(Status(), U"Processing Paragraph Length Please Wait...");
  EXPECT_EQ(Review(), nullptr);

  ASSERT_TRUE(WaitForEnd());
  // Twenty pauses come before the last analyzer returns.
  EXPECT_GE(fw::NowMs() - start, 30200);

  ASSERT_GE(w->results.size(), 2u);
  EXPECT_EQ(fw::Left(w->results.front(), 28), U"^Quillora: Paragraph Length^");
  EXPECT_EQ(fw::Left(w->results.back(), 28), U"^Quillora: Choppy Sentences^");
  const Text page1 = Shown(w->results.front());
  EXPECT_EQ(w->outputtext->GetText(), page1);
  EXPECT_TRUE(w->outputtext->Visible());
  EXPECT_FALSE(w->inputtext->Visible());
  // Page 1 is shown without styles: the carets are gone, nothing is bold.
  EXPECT_FALSE(w->outputtext->IsBold(0));

  ASSERT_EQ(fw::testing::Messages().size(), 1u);
  EXPECT_EQ(fw::testing::Messages()[0], kDoneMessage);

  FinalDraftWindow* r = Review();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->Visible());
  EXPECT_TRUE(r->GroupBox1()->Visible());
  EXPECT_TRUE(r->Label1()->Visible());
  EXPECT_EQ(r->Label1()->GetText(), U"\n1  of  " + fw::Str(static_cast<int64_t>(w->results.size())));
  EXPECT_EQ(r->Label1()->FontSize(), 18);
  EXPECT_TRUE(r->Label1()->Bold());
  EXPECT_EQ(r->Label1()->GetAlignment(), fw::Alignment::Center);
  EXPECT_EQ(r->FinalDraftContent()->GetText(), page1);
  EXPECT_FALSE(r->SubmitButton()->Enabled());

  EXPECT_EQ(Status(), U"");
  EXPECT_FALSE(w->ProcessingText->Visible());
  EXPECT_EQ(w->currentAlgortihm, U"");
  EXPECT_EQ(w->Timer2.GetMode(), fw::Timer::Mode::Off);
  EXPECT_EQ(w->resultsIndex, 0);
  EXPECT_EQ(fw::ClipboardText(), U"untouched");
  // The main window pages no further: the review window does.
  EXPECT_EQ(w->marker->GetText(), U"");
  EXPECT_FALSE(w->PreviousBtn->Enabled());
  EXPECT_FALSE(w->NextButton->Enabled());
}

// The writer's caret in the blue title of a page shown before gives its
// look to none of the pages the run and the review bring up.
TEST_F(FinalReportRunTest, PagesShowPlainWhereverTheCaretStoodBefore) {
  w->outputtext->SetText(U"^Quillora: Sentence Length^\n\n1. one");
  w->Bolding();
  ASSERT_TRUE(w->outputtext->IsBold(3));
  QTextCursor caret(w->outputtext->edit()->document());
  caret.setPosition(3);
  w->outputtext->edit()->setTextCursor(caret);

  const std::vector<Text> pages = PagesOf(SmallEssay());
  ASSERT_GE(pages.size(), 2u);
  FinalDraftWindow* r = Review();
  ASSERT_NE(r, nullptr);
  // The first character not in the area's default look, -1 for none.
  auto firstStyled = [](fw::TextArea* a) -> int64_t {
    const int64_t n = fw::Len(a->GetText());
    for (int64_t p = 0; p < n; ++p) {
      if (a->IsBold(p) || a->ColorAt(p) != a->ColorAt(-1) || a->PointSizeAt(p) != a->PointSizeAt(-1))
        return p;
    }
    return -1;
  };
  EXPECT_EQ(firstStyled(w->outputtext), -1);
  // The next page, as Submit brings it up.
  r->RadioButton3()->radio()->click();
  r->SubmitButton()->Push();
  ASSERT_EQ(w->resultsIndex, 1);
  EXPECT_EQ(w->outputtext->GetText(), Shown(pages[1]));
  EXPECT_EQ(firstStyled(w->outputtext), -1);
}

TEST_F(FinalReportRunTest, AnsweringEveryPagePutsTheReportOnTheClipboard) {
  const std::vector<Text> pages = PagesOf(SmallEssay());
  ASSERT_GE(pages.size(), 4u);
  FinalDraftWindow* r = Review();
  ASSERT_NE(r, nullptr);
  r->qwindow()->activateWindow();
  QApplication::processEvents();

  const Text answers[] = {
      U"This issue doesn't need any changes because I think the identified issues are good as they "
      U"are.",
      U"This issue may need some changes, but I am unsure as to how to make those changes.",
      U"This issue is not relevant to my paper.",
  };
  fw::RadioButton* fixed[] = {r->RadioButton1(), r->RadioButton2(), r->RadioButton3()};

  Text expectedBlocks;
  const size_t n = pages.size();
  for (size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w->resultsIndex, static_cast<int64_t>(i));
    EXPECT_EQ(w->outputtext->GetText(), Shown(pages[i]));
    EXPECT_EQ(r->FinalDraftContent()->GetText(), Shown(pages[i]));
    const Text counter = fw::Str(static_cast<int64_t>(i + 1)) + U"  of  " + fw::Str(static_cast<int64_t>(n));
    // Pages carry their titles as caret spans, so no tilde title: an empty
    // line, then the counter (with a blank after page 1).
    EXPECT_EQ(r->Label1()->GetText(), i == 0 ? U"\n" + counter : U"\n " + counter);

    Text answer;
    if (i % 4 == 3) {
      r->RadioButton4()->radio()->click();
      EXPECT_EQ(r->FinalDraftContent()->GetText(), Shown(pages[i]) + U"\n\nStudent Response\n\n\n\n");
      answer = U" My own view on page " + fw::Str(static_cast<int64_t>(i + 1));
      r->OtherCommentResponse()->SetText(answer);
    } else {
      fixed[i % 4]->radio()->click();
      answer = answers[i % 4];
    }
    const Text block = Shown(pages[i]) + U"\n\nStudent Response\n\n" + answer + U"\n\n";
    EXPECT_EQ(r->FinalDraftContent()->GetText(), block);
    EXPECT_TRUE(r->SubmitButton()->Enabled());
    expectedBlocks += U"\n\n" + block + U"\n\n" + kDashes + U"\n" + kDashes + U"\n\n";

    r->SubmitButton()->Push();
    if (i + 1 < n) {
      EXPECT_EQ(FinalDraftWindow::FinalDraftResult, expectedBlocks);
      EXPECT_EQ(fw::ClipboardText(), U"untouched");
      EXPECT_FALSE(r->SubmitButton()->Enabled());
    }
  }
  const Text report = kHeader + expectedBlocks;
  EXPECT_EQ(fw::ClipboardText(), report);
  EXPECT_EQ(r->FinalDraftContent()->GetText(), report);
  EXPECT_EQ(fw::testing::LastMessage(),
            U"Note that the report has already been automatically saved to your clipboard.");
  EXPECT_EQ(FinalDraftWindow::FinalDraftResult, U"");
  EXPECT_FALSE(r->GroupBox1()->Visible());
  EXPECT_FALSE(r->Label1()->Visible());
  EXPECT_FALSE(r->SubmitButton()->Enabled());
}

TEST_F(FinalReportRunTest, ARunWithoutFindingsTellsTheWriter) {
  w->outputtext->SetText(U"left over");
  EXPECT_TRUE(PagesOf(U"").empty());
  EXPECT_EQ(w->outputtext->GetText(), U"No issues identified.");
  EXPECT_FALSE(w->outputtext->Visible());
  ASSERT_EQ(fw::testing::Messages().size(), 1u);
  EXPECT_EQ(fw::testing::Messages()[0], U"No Issues have been found.");
  EXPECT_EQ(Review(), nullptr);
  EXPECT_FALSE(w->Timer2.Enabled());
  EXPECT_EQ(w->Timer2.GetMode(), fw::Timer::Mode::Off);
  EXPECT_EQ(Status(), U"");
  EXPECT_FALSE(w->ProcessingText->Visible());
  EXPECT_EQ(w->currentAlgortihm, U"");
}

TEST_F(FinalReportRunTest, TheRunEndsOnlyOnceTheLastAnalyzerHasReturned) {
  // Enough short sentences that the last analyzer gives way many times.
  Text essay;
  for (int p = 0; p < 12; ++p) essay += Paragraph(16, U"The cat sat on the warm mat.") + U"\n\n";
  essay += U"Dogs like long walks in the park.";
  w->inputtext->SetText(essay);
  StartFinalReport();

  // Stop while the last analyzer is at work: its name is shown, its page is
  // not there yet.
  ASSERT_TRUE(fw::testing::RunUntil([&] { return w->currentAlgortihm == U"Choppy Sentences"; }, 120000));
  const size_t before = w->results.size();
  ASSERT_TRUE(before == 0 || fw::Left(w->results.back(), 28) != U"^Quillora: Choppy Sentences^");

  // A tick now only names it.
  w->Timer2_Action();
  EXPECT_EQ(Status(), U"Processing Choppy Sentences Please Wait...");
  EXPECT_TRUE(w->Timer2.Enabled());
  EXPECT_EQ(Review(), nullptr);
  EXPECT_TRUE(fw::testing::Messages().empty());

  // Its page is written, and counted, before the review opens.
  ASSERT_TRUE(WaitForEnd());
  ASSERT_EQ(w->results.size(), before + 1);
  EXPECT_EQ(fw::Left(w->results.back(), 28), U"^Quillora: Choppy Sentences^");
  ASSERT_NE(Review(), nullptr);
  EXPECT_EQ(Review()->Label1()->GetText(), U"\n1  of  " + fw::Str(static_cast<int64_t>(before + 1)));
}

TEST_F(FinalReportRunTest, ASecondCommandDuringTheRunStartsItAfresh) {
  const std::vector<Text> pages = PagesOf(SmallEssay());
  ASSERT_GE(pages.size(), 2u);
  FinalDraftWindow* r = Review();
  ASSERT_NE(r, nullptr);
  // An unfinished review: one block filed.
  r->RadioButton1()->radio()->click();
  r->SubmitButton()->Push();
  const Text filed = FinalDraftWindow::FinalDraftResult;
  ASSERT_FALSE(filed.empty());
  fw::testing::ClearMessages();

  StartFinalReport();
  // The review of the earlier run is closed and its block dropped.
  EXPECT_EQ(Review(), nullptr);
  EXPECT_EQ(FinalDraftWindow::FinalDraftResult, U"");
  ASSERT_TRUE(fw::testing::RunUntil([&] { return w->results.size() >= 2; }, 120000));
  EXPECT_TRUE(w->FinalDraftThread.IsRunning());

  StartFinalReport();
  EXPECT_TRUE(w->results.empty());
  EXPECT_TRUE(w->FinalDraftThread.IsRunning());
  EXPECT_TRUE(fw::testing::Messages().empty());  // no "Thread already running."
  fw::testing::Advance(1000);
  EXPECT_EQ(Status(), U"Processing Paragraph Length Please Wait...");

  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(w->results, pages);
  ASSERT_EQ(fw::testing::Messages().size(), 1u);
  EXPECT_EQ(fw::testing::Messages()[0], kDoneMessage);
  // A fresh review window on page 1 of the new pages, nothing filed yet.
  r = Review();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Label1()->GetText(), U"\n1  of  " + fw::Str(static_cast<int64_t>(pages.size())));
  EXPECT_EQ(r->FinalDraftContent()->GetText(), Shown(pages[0]));
  EXPECT_FALSE(r->RadioButton1()->Value());
  EXPECT_FALSE(r->SubmitButton()->Enabled());
  EXPECT_EQ(FinalDraftWindow::FinalDraftResult, U"");
}

// A review abandoned after one page, then a second run answered to its end:
// the report holds exactly one block per page of the second run, in page
// order, whether the writer closed the old review window or left it open.
TEST_F(FinalReportRunTest, AReportHoldsOnlyTheBlocksOfItsOwnRun) {
  const Text firstEssay = SmallEssay();
  // Fewer findings: the pages of the second run differ from the first's.
  const Text secondEssay = Paragraph(16, U"The cat sat on the warm mat.") + U"\n\n" + U"Dogs don't run.";
  for (const bool closedByWriter : {true, false}) {
    SCOPED_TRACE(closedByWriter ? "old review closed by the writer" : "old review left open");
    FinalDraftWindow::FinalDraftResult.clear();
    fw::SetClipboardText(U"untouched");

    const std::vector<Text> first = PagesOf(firstEssay);
    ASSERT_GE(first.size(), 2u);
    FinalDraftWindow* old = Review();
    ASSERT_NE(old, nullptr);
    old->RadioButton1()->radio()->click();
    old->SubmitButton()->Push();  // page 1 filed, then abandoned on page 2
    ASSERT_FALSE(FinalDraftWindow::FinalDraftResult.empty());
    if (closedByWriter) old->qwindow()->close();

    w->inputtext->SetText(secondEssay);
    StartFinalReport();
    // No review with live choices stays open while the new run works.
    EXPECT_EQ(Review(), nullptr);
    ASSERT_TRUE(WaitForEnd());
    const std::vector<Text> second = w->results;
    ASSERT_GE(second.size(), 2u);
    ASSERT_NE(second, first);

    FinalDraftWindow* r = Review();
    ASSERT_NE(r, nullptr);
    Text blocks;
    for (size_t i = 0; i < second.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(r->FinalDraftContent()->GetText(), Shown(second[i]));
      r->RadioButton3()->radio()->click();
      blocks += U"\n\n" + Shown(second[i]) + U"\n\nStudent Response\n\nThis issue is not relevant to my paper.\n\n\n\n" +
                kDashes + U"\n" + kDashes + U"\n\n";
      r->SubmitButton()->Push();
    }
    const Text report = fw::ClipboardText();
    EXPECT_EQ(report, kHeader + blocks);
    // One block per page: two separator lines after each.
    EXPECT_EQ(SeparatorLines(report), 2 * second.size());
    EXPECT_EQ(r->FinalDraftContent()->GetText(), report);
    EXPECT_EQ(FinalDraftWindow::FinalDraftResult, U"");
    r->Close();
    fw::testing::ClearMessages();
  }
}

// Clear takes the pages away, and the review open on them goes with them;
// the next report starts on its own page 1 with only its own blocks.
TEST_F(FinalReportRunTest, ClearClosesAnOpenReview) {
  const std::vector<Text> first = PagesOf(SmallEssay());
  ASSERT_GE(first.size(), 2u);
  FinalDraftWindow* old = Review();
  ASSERT_NE(old, nullptr);
  old->RadioButton1()->radio()->click();
  old->SubmitButton()->Push();  // on page 2 when the writer clears

  fw::testing::ClearMessages();
  ASSERT_TRUE(fw::ChooseMenuItem(U"cleartextbtn"));
  EXPECT_EQ(Review(), nullptr);
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(fw::testing::Messages(), std::vector<Text>{U"Paste your new text here."});

  const std::vector<Text> second = PagesOf(SmallEssay());
  ASSERT_EQ(second, first);
  FinalDraftWindow* r = Review();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->FinalDraftContent()->GetText(), Shown(second[0]));
  for (size_t i = 0; i < second.size(); ++i) {
    r->RadioButton1()->radio()->click();
    r->SubmitButton()->Push();
  }
  EXPECT_EQ(SeparatorLines(fw::ClipboardText()), 2 * second.size());
  r->Close();
}

TEST_F(FinalReportRunTest, TheCommandStopsEveryOtherRun) {
  const std::vector<Text> pages = PagesOf(SmallEssay());
  Review()->Close();
  fw::testing::ClearMessages();

  // A full run is under way when the final report is asked for.
  ASSERT_TRUE(fw::ChooseMenuItem(U"ProcessAllIssues"));
  ASSERT_TRUE(fw::testing::RunUntil([&] { return w->results.size() >= 2; }, 120000));
  ASSERT_TRUE(w->ProgressThread.IsRunning());

  StartFinalReport();
  EXPECT_FALSE(w->ProgressThread.IsRunning());
  EXPECT_FALSE(w->Timer1.Enabled());
  ASSERT_TRUE(WaitForEnd());
  // Only the final report's pages, each once.
  EXPECT_EQ(w->results, pages);
  ASSERT_EQ(fw::testing::Messages().size(), 1u);
  EXPECT_EQ(fw::testing::Messages()[0], kDoneMessage);
  EXPECT_EQ(w->marker->GetText(), U"");
}

}  // namespace
