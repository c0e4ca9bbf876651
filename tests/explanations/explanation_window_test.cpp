// The explanation window, its standard place and the Options command.
#include <gtest/gtest.h>

#include <QMainWindow>

#include "app/quillora.h"
#include "explanations/explanation.h"
#include "explanations/explanation_window.h"
#include "framework/dialogs.h"
#include "test_support.h"

namespace {

class ExplanationWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (ExplanationWindow* w = ExplanationWindow::Existing()) w->Close();
    fw::testing::SetScreenSize(1440, 900);
  }
  Quillora q;
};

TEST_F(ExplanationWindowTest, NewWindowHasItsDesign) {
  ExplanationWindow* w = ExplanationWindow::Instance();
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Title(), fw::Text(U"Explanations"));
  EXPECT_EQ(w->Width(), 304);
  EXPECT_EQ(w->Height(), 298);
  fw::TextArea* a = w->TextArea1();
  EXPECT_TRUE(a->ReadOnly());
  EXPECT_TRUE(a->SpellChecking());
  EXPECT_EQ(a->Left(), 28);
  EXPECT_EQ(a->Top(), 31);
  EXPECT_EQ(a->Width(), 256);
  EXPECT_EQ(a->Height(), 247);
  // The initial text: the sentence and one line end (a carriage return as
  // stored; the area may give it back as its own line end).
  const fw::Text t = a->GetText();
  const fw::Text sentence =
      U"Use the 'Explanations' tab on the menu to see information on any writing issue.";
  ASSERT_EQ(fw::Len(t), fw::Len(sentence) + 1);
  EXPECT_EQ(fw::Left(t, fw::Len(sentence)), sentence);
  EXPECT_TRUE(t.back() == U'\r' || t.back() == U'\n');
  EXPECT_FALSE(a->IsBold(0));
}

TEST_F(ExplanationWindowTest, TextAreaFollowsAllFourEdges) {
  ExplanationWindow* w = ExplanationWindow::Instance();
  w->SetSize(500, 400);
  fw::TextArea* a = w->TextArea1();
  EXPECT_EQ(a->Left(), 28);
  EXPECT_EQ(a->Top(), 31);
  EXPECT_EQ(a->Width(), 500 - 28 - 20);
  EXPECT_EQ(a->Height(), 400 - 31 - 20);
}

TEST_F(ExplanationWindowTest, AccessorKeepsOneWindowAndReplacesAClosedOne) {
  ExplanationWindow* w = ExplanationWindow::Instance();
  EXPECT_EQ(ExplanationWindow::Instance(), w);
  q._ExplanationsReferencingIssues1_Action();
  w->qwindow()->close();  // the writer closes it
  EXPECT_EQ(ExplanationWindow::Existing(), nullptr);
  ExplanationWindow* again = ExplanationWindow::Instance();
  EXPECT_TRUE(again->Visible());
  EXPECT_EQ(again->Title(), fw::Text(U"Explanations"));
  EXPECT_EQ(fw::InStr(again->TextArea1()->GetText(), U"Use the 'Explanations' tab"), 1);
}

struct PlacementCase {
  int width, height, left, top;
};

TEST_F(ExplanationWindowTest, PlacementFromTheMainScreenSize) {
  // left = trunc(width / 1.3), top = trunc(height / 13): cut, never rounded.
  const PlacementCase cases[] = {
      {1440, 900, 1107, 69},   // 1107.69..., 69.23...
      {1920, 1080, 1476, 83},  // 1476.92..., 83.07...
      {1300, 13, 1000, 1},     // whole numbers stay as they are
      {1299, 25, 999, 1},      // 999.23..., 1.92...
      {0, 0, 0, 0},
  };
  for (const PlacementCase& c : cases) {
    fw::testing::SetScreenSize(c.width, c.height);
    q.WindowPlacementEx();
    ExplanationWindow* w = ExplanationWindow::Instance();
    EXPECT_EQ(w->Left(), c.left) << c.width;
    EXPECT_EQ(w->Top(), c.top) << c.height;
  }
}

TEST_F(ExplanationWindowTest, PlacementEmptiesTheAreaAndKeepsTitleAndSize) {
  q._ExplanationsReferencingIssues1_Action();
  ExplanationWindow* w = ExplanationWindow::Instance();
  w->SetSize(400, 350);
  q.WindowPlacementEx();
  EXPECT_EQ(w->TextArea1()->GetText(), fw::Text());
  EXPECT_EQ(w->Title(), fw::Text(U"Missing References"));
  EXPECT_EQ(w->Width(), 400);
  EXPECT_EQ(w->Height(), 350);
}

TEST_F(ExplanationWindowTest, OptionsCommandShowsTheWindowUnchanged) {
  // Before any explanation: the new window with its initial title and text.
  EXPECT_TRUE(q._explanationbox_Action());
  ExplanationWindow* w = ExplanationWindow::Instance();
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Title(), fw::Text(U"Explanations"));
  EXPECT_EQ(fw::InStr(w->TextArea1()->GetText(), U"Use the 'Explanations' tab"), 1);

  // After an explanation the writer moved: shown where the writer left it,
  // with the last explanation's title and text.
  q._ExplanationsReferencingIssues1_Action();
  const fw::Text text = w->TextArea1()->GetText();
  w->SetLeft(12);
  w->SetTop(34);
  w->Hide();
  EXPECT_TRUE(q._explanationbox_Action());
  EXPECT_EQ(ExplanationWindow::Instance(), w);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Left(), 12);
  EXPECT_EQ(w->Top(), 34);
  EXPECT_EQ(w->Title(), fw::Text(U"Missing References"));
  EXPECT_EQ(w->TextArea1()->GetText(), text);
  EXPECT_TRUE(w->TextArea1()->IsBold(0));
}

}  // namespace
