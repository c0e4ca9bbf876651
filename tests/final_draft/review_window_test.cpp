// The review window on hand-made result pages: the window as created, the
// four answers, Submit page by page and the final report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>

#include "app/quillora.h"
#include "core/window1.h"
#include "final_draft/final_draft_window.h"
#include "framework/dialogs.h"
#include "framework/scheduler.h"
#include "test_support.h"

using fw::Text;

namespace {

// Drives the final-report review window over hand-made result pages held by the main window,
// checking the window as created, the four answers, Submit page by page and the finished report.
// The fixture resets the main window's pages, index, algorithm and output text, closes any earlier
// review window, empties the shared FinalDraftResult, clears the messages and puts a marker in the
// clipboard. OpenOn then sets up the state a finished run leaves, with page 1 shown without carets
// in both windows. Each answer rebuilds the content area's block from the main window's text as it
// is at that moment. Submit files the block into FinalDraftResult, advances resultsIndex and shows
// the next page, and on the last page it writes the report instead.
const Text kAnswer1 =
    U"This issue doesn't need any changes because I think the identified issues are good as they are.";
const Text kAnswer2 =
    U"This issue may need some changes, but I am unsure as to how to make those changes.";
const Text kAnswer3 = U"This issue is not relevant to my paper.";
const Text kDashes = U"------------------------------------";
// The report's header once its tildes are blanks.
const Text kHeader =
    U" Your Final Report is ready to be sent to your instructor.\n"
    U" You should paste it into a Word document and send it via email or however your instructor "
    U"has requested.\n"
    U" Once you have done so, you can CLOSE this window.\n\n" +
    Text(81, U' ') + U"FINAL REPORT \n\n";
// The message shown when the report is written; the one-page test expects it to be the only
// message.
const Text kSavedMessage = U"Note that the report has already been automatically saved to your clipboard.";

// What one press files for a content area holding `content`.
Text Filed(const Text& content) {
  // Gives the same string as review::FiledBlock in the text tests: the content between line-end
  // pairs, then two dashed separator lines and a final pair of line ends.
  return U"\n\n" + content + U"\n\n" + kDashes + U"\n" + kDashes + U"\n\n";
}

class ReviewWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs whatever is still queued before the state is reset, so it cannot change that state
    // afterwards.
    fw::testing::RunUntilIdle();
    w = Window1::Instance();
    Window1::ResetSharedState();
    w->results.clear();
    w->resultsIndex = 0;
    w->currentAlgortihm.clear();
    w->outputtext->SetText(U"");
    // A window left by an earlier test is closed, so Instance below makes a new window in its
    // creation state.
    if (FinalDraftWindow* old = FinalDraftWindow::Existing()) old->Close();
    // FinalDraftResult is static and outlives a window's Close, as the accessor test shows, so it
    // is cleared here.
    FinalDraftWindow::FinalDraftResult.clear();
    fw::testing::ClearMessages();
    // A marker: tests that expect no report compare the clipboard with it.
    fw::SetClipboardText(U"untouched");
    r = FinalDraftWindow::Instance();
    Activate();
  }

  // The review window becomes the active window, as when the writer works in it.
  void Activate() {
    r->qwindow()->activateWindow();
    QApplication::processEvents();
  }

  // The state the end of a final-report run leaves: page 1, without its
  // carets, in both windows.
  void OpenOn(const std::vector<Text>& pages, const Text& firstPageShown) {
    // The pages keep their carets and tildes. Only page 1 is also given already converted, as
    // firstPageShown, since Submit converts each later page as it shows it.
    w->results = pages;
    w->resultsIndex = 0;
    w->outputtext->SetText(firstPageShown);
    // Shown as a run leaves them; the last Submit hides both.
    r->GroupBox1()->SetVisible(true);
    r->Label1()->SetVisible(true);
    r->FinalDraftContent()->SetText(firstPageShown);
  }

  // The writer selects an answer.
  static void Choose(fw::RadioButton* b) { b->radio()->click(); }
  // The writer's comment as it stands after typing.
  void Comment(const Text& t) { r->OtherCommentResponse()->SetText(t); }
  // Push runs the action only while the button is enabled, so tests either choose an answer first
  // or enable Submit by hand.
  void Submit() { r->SubmitButton()->Push(); }

  // The state after a Submit: no answer chosen, the comment box hidden, and Submit disabled until
  // the next choice.
  void ExpectChoiceCleared() {
    EXPECT_FALSE(r->RadioButton1()->Value());
    EXPECT_FALSE(r->RadioButton2()->Value());
    EXPECT_FALSE(r->RadioButton3()->Value());
    EXPECT_FALSE(r->RadioButton4()->Value());
    EXPECT_FALSE(r->OtherCommentResponse()->Visible());
    EXPECT_FALSE(r->SubmitButton()->Enabled());
  }

  Window1* w = nullptr;
  FinalDraftWindow* r = nullptr;
};

TEST_F(ReviewWindowTest, WindowAsCreated) {
  EXPECT_EQ(r->Title(), U"Final Report Evaluation");
  EXPECT_TRUE(r->Visible());
  EXPECT_EQ(r->Width(), 1056);
  EXPECT_EQ(r->Height(), 588);

  // Positions are in window coordinates, also for the radio buttons inside the group box.
  struct Geometry {
    fw::Control* control;
    int left, top, width, height;
    bool visible, enabled;
  } controls[] = {
      {r->FinalDraftContent(), 32, 240, 1004, 296, true, true},
      {r->OtherCommentResponse(), 708, 67, 328, 126, false, false},
      {r->GroupBox1(), 32, 51, 664, 142, true, true},
      {r->RadioButton1(), 42, 87, 653, 20, true, true},
      {r->RadioButton2(), 42, 108, 594, 20, true, true},
      {r->RadioButton3(), 42, 130, 334, 20, true, true},
      {r->RadioButton4(), 42, 153, 100, 20, true, true},
      {r->Label1(), 311, 0, 434, 55, true, true},
      {r->SubmitButton(), 488, 548, 80, 20, true, false},
  };
  for (const Geometry& g : controls) {
    // The failure output names the control by its left and top, since the table holds only
    // pointers.
    EXPECT_EQ(g.control->Left(), g.left) << g.left << "," << g.top;
    EXPECT_EQ(g.control->Top(), g.top) << g.left << "," << g.top;
    EXPECT_EQ(g.control->Width(), g.width) << g.left << "," << g.top;
    EXPECT_EQ(g.control->Height(), g.height) << g.left << "," << g.top;
    EXPECT_EQ(g.control->Visible(), g.visible) << g.left << "," << g.top;
    EXPECT_EQ(g.control->Enabled(), g.enabled) << g.left << "," << g.top;
  }

  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"");
  EXPECT_FALSE(r->FinalDraftContent()->ReadOnly());
  EXPECT_TRUE(r->FinalDraftContent()->SpellChecking());
  EXPECT_TRUE(r->OtherCommentResponse()->SpellChecking());
  EXPECT_EQ(r->OtherCommentResponse()->GetText(), U"");
  EXPECT_EQ(r->GroupBox1()->Caption(), U"Feedback");
  EXPECT_EQ(r->RadioButton1()->Caption(), kAnswer1);
  EXPECT_EQ(r->RadioButton2()->Caption(), kAnswer2);
  EXPECT_EQ(r->RadioButton3()->Caption(), kAnswer3);
  EXPECT_EQ(r->RadioButton4()->Caption(), U"Other");
  EXPECT_EQ(r->Label1()->GetText(), U"Name of algorithm to be displayed");
  EXPECT_EQ(r->Label1()->GetAlignment(), fw::Alignment::Center);
  EXPECT_EQ(r->SubmitButton()->Caption(), U"Submit");
  // A new window starts with no answer chosen and Submit disabled.
  ExpectChoiceCleared();
}

TEST_F(ReviewWindowTest, AccessorKeepsOneWindowAndMakesANewOneAfterClose) {
  EXPECT_EQ(FinalDraftWindow::Instance(), r);
  // Set before Close, to show that the shared result survives the window.
  FinalDraftWindow::FinalDraftResult = U"kept";
  r->FinalDraftContent()->SetText(U"old");
  r->Close();
  // After Close there is no instance until Instance builds the next one.
  EXPECT_EQ(FinalDraftWindow::Existing(), nullptr);
  FinalDraftWindow* again = FinalDraftWindow::Instance();
  EXPECT_TRUE(again->Visible());
  EXPECT_EQ(again->FinalDraftContent()->GetText(), U"");
  EXPECT_EQ(again->Label1()->GetText(), U"Name of algorithm to be displayed");
  EXPECT_EQ(FinalDraftWindow::FinalDraftResult, U"kept");
  // The fixture's pointer follows the new window, so later steps use a live one.
  r = again;
}

TEST_F(ReviewWindowTest, ApplicationHandlerShowsTheWindow) {
  CreateApplicationObject();
  r->Hide();
  // The application's handler reports the choice as handled and shows the same window again rather
  // than a new one.
  EXPECT_TRUE(App()->_FinalReportDraft_Action());
  EXPECT_EQ(FinalDraftWindow::Existing(), r);
  EXPECT_TRUE(r->Visible());
}

TEST_F(ReviewWindowTest, FixedAnswersBuildTheBlockFromTheMainWindowsPage) {
  struct Case {
    fw::RadioButton* chosen;
    Text answer;
  } cases[] = {
      {r->RadioButton1(), kAnswer1},
      {r->RadioButton2(), kAnswer2},
      {r->RadioButton3(), kAnswer3},
  };
  // Before each choice the comment box is shown, enabled and filled, to show that a fixed answer
  // hides and disables it but keeps its text.
  for (const Case& c : cases) {
    // The page still holds its carets: they go in both windows.
    w->outputtext->SetText(U"^Quillora: Sentence Length^\n\n1. A long sentence.");
    Comment(U" kept comment");
    r->OtherCommentResponse()->SetVisible(true);
    r->OtherCommentResponse()->SetEnabled(true);
    Choose(c.chosen);
    EXPECT_EQ(w->outputtext->GetText(), U"Quillora: Sentence Length\n\n1. A long sentence.");
    EXPECT_EQ(r->FinalDraftContent()->GetText(),
              U"Quillora: Sentence Length\n\n1. A long sentence.\n\nStudent Response\n\n" + c.answer +
                  U"\n\n");
    EXPECT_TRUE(r->SubmitButton()->Enabled());
    EXPECT_FALSE(r->OtherCommentResponse()->Visible());
    EXPECT_FALSE(r->OtherCommentResponse()->Enabled());
    EXPECT_EQ(r->OtherCommentResponse()->GetText(), U" kept comment");
    // Exactly one radio button holds the choice; choosing one clears the others.
    for (fw::RadioButton* b : {r->RadioButton1(), r->RadioButton2(), r->RadioButton3(), r->RadioButton4()})
      EXPECT_EQ(b->Value(), b == c.chosen);
  }
}

TEST_F(ReviewWindowTest, ASecondAnswerReplacesTheBlock) {
  w->outputtext->SetText(U"Page");
  Choose(r->RadioButton1());
  // The block is rebuilt from the page, not added to the earlier block.
  Choose(r->RadioButton3());
  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"Page\n\nStudent Response\n\n" + kAnswer3 + U"\n\n");
  EXPECT_FALSE(r->RadioButton1()->Value());
}

TEST_F(ReviewWindowTest, AnEmptyPageGivesABlockThatStartsWithTwoLineEnds) {
  w->outputtext->SetText(U"");
  Choose(r->RadioButton2());
  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"\n\nStudent Response\n\n" + kAnswer2 + U"\n\n");
}

TEST_F(ReviewWindowTest, OtherAndTheComment) {
  w->outputtext->SetText(U"Page ^w^");
  Choose(r->RadioButton1());
  Choose(r->RadioButton4());
  EXPECT_EQ(w->outputtext->GetText(), U"Page w");
  // The answer line is empty here, although the comment box holds a blank.
  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"Page w\n\nStudent Response\n\n\n\n");
  EXPECT_TRUE(r->OtherCommentResponse()->Visible());
  EXPECT_TRUE(r->OtherCommentResponse()->Enabled());
  EXPECT_EQ(r->OtherCommentResponse()->GetText(), U" ");
  EXPECT_TRUE(r->SubmitButton()->Enabled());
  EXPECT_FALSE(r->RadioButton1()->Value());

  // Typing behind the blank rebuilds the whole block on every change.
  Comment(U" a");
  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"Page w\n\nStudent Response\n\n a\n\n");
  Comment(U" ab");
  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"Page w\n\nStudent Response\n\n ab\n\n");

  // The page is read at the moment of the change.
  w->outputtext->SetText(U"^Another page^");
  Comment(U" abc");
  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"Another page\n\nStudent Response\n\n abc\n\n");

  // Deleting the whole comment leaves the last block.
  Comment(U"");
  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"Another page\n\nStudent Response\n\n abc\n\n");

  // A fixed answer hides the box but keeps its text; Other resets it.
  Comment(U" kept");
  Choose(r->RadioButton2());
  EXPECT_EQ(r->OtherCommentResponse()->GetText(), U" kept");
  EXPECT_FALSE(r->OtherCommentResponse()->Visible());
  Choose(r->RadioButton4());
  EXPECT_EQ(r->OtherCommentResponse()->GetText(), U" ");
  // Choosing Other again resets the box to its blank and gives the block an empty answer, on the
  // page last read.
  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"Another page\n\nStudent Response\n\n\n\n");
}

// On a page longer than the content area, every answer brings the end of
// the block into view: "Student Response" and the answer under it.
TEST_F(ReviewWindowTest, TheAnswerIsInViewOnALongPage) {
  Text page = U"Quillora: Sentence Length\n\n";
  // 120 findings make the page far taller than the content area's 296 pixels, so the end of the
  // block starts out of view.
  for (int i = 1; i <= 120; ++i) page += fw::Str(i) + U". A sentence that the check found too long.\n\n";
  // Whether the character at that offset is in the visible part of the area.
  auto inView = [&](int64_t offset) {
    QTextEdit* e = r->FinalDraftContent()->edit();
    QTextCursor c(e->document());
    c.setPosition(static_cast<int>(offset));
    // A character counts as in view when its caret rectangle lies wholly inside the viewport.
    return e->viewport()->rect().contains(e->cursorRect(c));
  };
  const struct {
    const char* what;
    std::function<void()> answer;
    Text shown;  // the answer under "Student Response"
  } kCases[] = {
      {"fixed answer", [&] { Choose(r->RadioButton2()); }, kAnswer2},
      {"Other", [&] { Choose(r->RadioButton4()); }, U""},
      {"comment", [&] { Comment(U" I meant it."); }, U" I meant it."},
  };
  OpenOn({page, U"next"}, page);
  // Checks the starting point: the top of the page is visible after OpenOn.
  ASSERT_TRUE(inView(0));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Each case starts scrolled to the top, so any scroll that follows comes from the answer.
    r->FinalDraftContent()->SetScrollPosition(0);
    c.answer();
    const Text block = r->FinalDraftContent()->GetText();
    ASSERT_EQ(block, page + U"\n\nStudent Response\n\n" + c.shown + U"\n\n");
    // Requiring the top to be out of view shows that the area scrolled, and that the end was not
    // in view from the start.
    EXPECT_FALSE(inView(0));
    EXPECT_TRUE(inView(static_cast<int64_t>(block.rfind(U"Student Response"))));
    // The offset equal to the text's length is the position after the last character.
    EXPECT_TRUE(inView(static_cast<int64_t>(block.size())));
  }
}

TEST_F(ReviewWindowTest, TextTypedIntoTheContentAreaStaysUntilTheNextChoice) {
  w->outputtext->SetText(U"Page");
  Choose(r->RadioButton1());
  // Text set straight into the area replaces the block; only the next choice rebuilds it from the
  // main window's page.
  r->FinalDraftContent()->SetText(U"my own words");
  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"my own words");
  Choose(r->RadioButton2());
  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"Page\n\nStudent Response\n\n" + kAnswer2 + U"\n\n");
}

TEST_F(ReviewWindowTest, SubmitWalksThroughThePagesAndBuildsTheReport) {
  const std::vector<Text> pages = {
      U"^Quillora: Sentence Length^\n\n1. First finding.",
      U"^Quillora: May Vs Might Have^\n\n1. It ~Key: value~ here.",
      U"^Quillora: Choppy Sentences^\n\n1. Short.",
  };
  // Page 1 is passed already without its carets, as the run leaves it; pages 2 and 3 still hold
  // theirs, and Submit converts them.
  OpenOn(pages, U"Quillora: Sentence Length\n\n1. First finding.");

  // Page 1, a fixed answer.
  Choose(r->RadioButton1());
  const Text block1 = U"Quillora: Sentence Length\n\n1. First finding.\n\nStudent Response\n\n" + kAnswer1 + U"\n\n";
  Submit();
  EXPECT_EQ(FinalDraftWindow::FinalDraftResult, Filed(block1));
  EXPECT_EQ(w->resultsIndex, 1);
  // Page 2: tildes become blanks; the span from Key through the blank that
  // replaced the second tilde is bold in the main window; the caption loses
  // everything up to its first colon.
  const Text page2 = U"Quillora: May Vs Might Have\n\n1. It  Key: value  here.";
  EXPECT_EQ(w->outputtext->GetText(), page2);
  EXPECT_EQ(r->FinalDraftContent()->GetText(), page2);
  EXPECT_EQ(r->Label1()->GetText(), U" value\n 2  of  3");
  EXPECT_EQ(r->Label1()->FontSize(), 18);
  EXPECT_TRUE(r->Label1()->Bold());
  EXPECT_EQ(r->Label1()->GetAlignment(), fw::Alignment::Center);
  const int64_t key = page2.find(U"Key");  // 0-based offset of K
  EXPECT_FALSE(w->outputtext->IsBold(key - 1));
  // key + 10 is the blank left by the closing tilde, since "Key: value" is ten characters long;
  // the blank at key - 1, left by the opening tilde, stays plain.
  for (int64_t i = key; i <= key + 10; ++i) EXPECT_TRUE(w->outputtext->IsBold(i)) << i;
  EXPECT_FALSE(w->outputtext->IsBold(key + 11));
  // While the review walks the pages, the output area is shown and the input area is not.
  EXPECT_TRUE(w->outputtext->Visible());
  EXPECT_FALSE(w->inputtext->Visible());
  ExpectChoiceCleared();

  // Page 2, Other with a comment holding tildes.
  Choose(r->RadioButton4());
  // The comment's tildes stay in the block and in FinalDraftResult; only the finished report turns
  // them into blanks, as the blocks below show.
  Comment(U" I ~disagree~");
  const Text block2 = page2 + U"\n\nStudent Response\n\n I ~disagree~\n\n";
  EXPECT_EQ(r->FinalDraftContent()->GetText(), block2);
  Submit();
  EXPECT_EQ(FinalDraftWindow::FinalDraftResult, Filed(block1) + Filed(block2));
  EXPECT_EQ(w->resultsIndex, 2);
  const Text page3 = U"Quillora: Choppy Sentences\n\n1. Short.";
  EXPECT_EQ(w->outputtext->GetText(), page3);
  EXPECT_EQ(r->Label1()->GetText(), U"\n 3  of  3");
  ExpectChoiceCleared();
  // Pages before the last leave the clipboard untouched.
  EXPECT_EQ(fw::ClipboardText(), U"untouched");

  // The last page: the report.
  Choose(r->RadioButton3());
  const Text block3 = page3 + U"\n\nStudent Response\n\n" + kAnswer3 + U"\n\n";
  Submit();
  const Text blocks = Filed(block1) + Filed(page2 + U"\n\nStudent Response\n\n I  disagree \n\n") + Filed(block3);
  // The report is the header with its tildes turned to blanks, followed by every filed block in
  // order.
  const Text report = kHeader + blocks;
  EXPECT_EQ(r->FinalDraftContent()->GetText(), report);
  EXPECT_EQ(fw::ClipboardText(), report);
  EXPECT_EQ(fw::testing::LastMessage(), kSavedMessage);
  EXPECT_EQ(FinalDraftWindow::FinalDraftResult, U"");
  EXPECT_FALSE(r->GroupBox1()->Visible());
  EXPECT_FALSE(r->Label1()->Visible());
  // The report is shown scrolled to its top.
  EXPECT_EQ(r->FinalDraftContent()->ScrollPosition(), 0);
  ExpectChoiceCleared();
  // The index stays on the last page and does not move past the pages.
  EXPECT_EQ(w->resultsIndex, 2);

  // Only the header but its leading blank is bold at 16 points.
  fw::TextArea* a = r->FinalDraftContent();
  const int64_t closing = report.find(U"FINAL REPORT") + 12;  // the blank after it
  EXPECT_FALSE(a->IsBold(0));
  // Offset 0 is the blank left by the header's first tilde and is not bold; the 16-point bold span
  // starts at offset 1.
  EXPECT_TRUE(a->IsBold(1));
  EXPECT_EQ(a->PointSizeAt(1), 16);
  EXPECT_TRUE(a->IsBold(closing));
  EXPECT_EQ(a->PointSizeAt(closing), 16);
  const int64_t disagree = report.find(U"disagree");
  // The blanks left by the comment's tildes are not bold; only the header's tilde span is styled.
  EXPECT_FALSE(a->IsBold(disagree - 1));
  EXPECT_FALSE(a->IsBold(disagree));
  EXPECT_FALSE(a->IsBold(report.find(U"Quillora")));
}

TEST_F(ReviewWindowTest, OnePageBuildsTheReportAtOnceWithItsOneBlock) {
  OpenOn({U"^Quillora: X^\n\n1. y"}, U"Quillora: X\n\n1. y");
  Choose(r->RadioButton2());
  // With one page, the first Submit is also the last, so the report holds the single block and the
  // saved message is the only message.
  Submit();
  const Text report = kHeader + Filed(U"Quillora: X\n\n1. y\n\nStudent Response\n\n" + kAnswer2 + U"\n\n");
  EXPECT_EQ(fw::ClipboardText(), report);
  EXPECT_EQ(r->FinalDraftContent()->GetText(), report);
  ASSERT_EQ(fw::testing::Messages().size(), 1u);
  EXPECT_EQ(fw::testing::LastMessage(), kSavedMessage);
}

TEST_F(ReviewWindowTest, WhatAPressFilesDependsOnTheMainWindowsText) {
  struct Case {
    Text shown;
    bool filed;
  } cases[] = {
      {U"A page", true},
      {U"", false},
      {U"No issues identified", false},
      {U"NO ISSUES IDENTIFIED", false},
      // Only the text without its period counts as no page.
      {U"No issues identified.", true},
  };
  // Each case resets FinalDraftResult and the pages, then sets the main window's text and enables
  // Submit by hand, since no answer is chosen.
  for (const Case& c : cases) {
    FinalDraftWindow::FinalDraftResult.clear();
    OpenOn({U"one", U"two", U"three"}, U"one");
    w->outputtext->SetText(c.shown);
    r->FinalDraftContent()->SetText(U"content");
    r->SubmitButton()->SetEnabled(true);
    Submit();
    // A press files the content area only when the main window shows a page. Empty text and "No
    // issues identified", in either letter case tested, file nothing, while the same words with a
    // period are filed.
    EXPECT_EQ(FinalDraftWindow::FinalDraftResult, c.filed ? Filed(U"content") : Text())
        << fw::ToUtf8(c.shown);
  }
}

TEST_F(ReviewWindowTest, AnEmptyOutputAreaSendsTheReviewBackToPageOne) {
  OpenOn({U"^A^ one", U"^B^ two", U"^C^ three"}, U"A one");
  w->resultsIndex = 1;
  // The review stands on page 2 while the main window's text is empty. Submit files nothing and
  // goes back to page 1, which is shown without carets in both windows.
  w->outputtext->SetText(U"");
  Choose(r->RadioButton1());
  Submit();
  EXPECT_EQ(FinalDraftWindow::FinalDraftResult, U"");
  EXPECT_EQ(w->resultsIndex, 0);
  EXPECT_EQ(w->outputtext->GetText(), U"A one");
  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"A one");
  EXPECT_EQ(r->Label1()->GetText(), U"\n 1  of  3");
}

TEST_F(ReviewWindowTest, AnIndexLeftBeyondThePagesGoesBackToPageOne) {
  OpenOn({U"one", U"two", U"three"}, U"three");
  w->resultsIndex = 7;  // the pages shrank behind the review's back
  Choose(r->RadioButton1());
  Submit();
  EXPECT_EQ(w->resultsIndex, 0);
  EXPECT_EQ(w->outputtext->GetText(), U"one");
  EXPECT_EQ(r->Label1()->GetText(), U"\n 1  of  3");
  // Going back to page 1 shows no message.
  EXPECT_EQ(fw::testing::Messages().size(), 0u);
}

TEST_F(ReviewWindowTest, SubmitWithNoPagesFilesTheBlockAndClearsTheChoiceOnly) {
  OpenOn({U"one", U"two"}, U"one");
  r->Label1()->SetText(U"\n1  of  2");
  Choose(r->RadioButton4());
  Comment(U" note");
  w->results.clear();  // cleared while the review stayed open
  Submit();
  // The block is still filed, but nothing else moves: the index, both texts and the label stay,
  // the group box stays shown, and no report is written.
  EXPECT_EQ(FinalDraftWindow::FinalDraftResult, Filed(U"one\n\nStudent Response\n\n note\n\n"));
  ExpectChoiceCleared();
  EXPECT_EQ(w->resultsIndex, 0);
  EXPECT_EQ(w->outputtext->GetText(), U"one");
  EXPECT_EQ(r->FinalDraftContent()->GetText(), U"one\n\nStudent Response\n\n note\n\n");
  EXPECT_EQ(r->Label1()->GetText(), U"\n1  of  2");
  EXPECT_TRUE(r->GroupBox1()->Visible());
  EXPECT_EQ(fw::ClipboardText(), U"untouched");
  EXPECT_TRUE(fw::testing::Messages().empty());
}

TEST_F(ReviewWindowTest, PageTitles) {
  struct Case {
    Text page;       // page 2 as the run stored it
    Text shown;      // as both windows show it
    Text label;      // Label1
    int64_t boldFrom, boldLength;  // in the main window; length 0: nothing bold
  } cases[] = {
      {U"^Quillora: Numbers Issue^\n\n1. x", U"Quillora: Numbers Issue\n\n1. x", U"\n 2  of  2", 0, 0},
      // A single tilde becomes a blank and opens no title.
      {U"^T^ a ~ b", U"T a   b", U"\n 2  of  2", 0, 0},
      {U"x ~no colon~ y", U"x  no colon  y", U" no colon\n 2  of  2", 3, 9},
      {U"~a:b:c~ and ~more~", U" a:b:c  and  more ", U"b:c\n 2  of  2", 1, 6},
  };
  // Only the first tilde pair is a title. It is bold in the main window from its first character
  // through the blank left by its closing tilde: "no colon" starts at 3, and its eight characters
  // plus that blank give a length of 9. A second pair, such as ~more~, stays plain.
  for (const Case& c : cases) {
    OpenOn({U"first", c.page}, U"first");
    Choose(r->RadioButton1());
    // Submitting page 1 moves the review on to page 2, the case's page.
    Submit();
    EXPECT_EQ(w->outputtext->GetText(), c.shown) << fw::ToUtf8(c.page);
    EXPECT_EQ(r->FinalDraftContent()->GetText(), c.shown) << fw::ToUtf8(c.page);
    EXPECT_EQ(r->Label1()->GetText(), c.label) << fw::ToUtf8(c.page);
    // Every character is checked, so bold that spreads past the span also fails.
    for (int64_t i = 0; i < static_cast<int64_t>(c.shown.size()); ++i) {
      const bool bold = i >= c.boldFrom && i < c.boldFrom + c.boldLength;
      EXPECT_EQ(w->outputtext->IsBold(i), bold) << fw::ToUtf8(c.page) << " at " << i;
    }
  }
}

}  // namespace
