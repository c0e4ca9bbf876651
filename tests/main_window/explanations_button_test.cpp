// The explanations button: its drawing and the placing of the explanation
// window.
#include "explanations/explanation_window.h"
#include "main_window_fixture.h"

namespace {

using fw::Text;

TEST_F(MainWindowTest, ExplanationsButtonDrawing) {
  // Record lists Canvas1's drawing steps in order: fill, outline, text. The size is asserted first
  // so indexes 0 to 2 are valid.
  const std::vector<fw::Graphics::Op> ops = w->Canvas1->Record();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].kind, "FillRoundRect");
  EXPECT_EQ(ops[0].color, 0x6DA2E8u);
  // The filled shape and the outline, checked below, have the same 210 by 36 size.
  EXPECT_EQ(ops[0].w, 210);
  EXPECT_EQ(ops[0].h, 36);
  EXPECT_EQ(ops[0].arcW, 15);
  EXPECT_EQ(ops[1].kind, "RoundRect");
  EXPECT_EQ(ops[1].color, 0xFCFCFCu);
  EXPECT_EQ(ops[1].penWidth, 0.75);
  EXPECT_EQ(ops[1].w, 210);
  EXPECT_EQ(ops[1].h, 36);
  EXPECT_EQ(ops[2].kind, "Text");
  EXPECT_EQ(ops[2].text, U"Show Explanations Box");
  EXPECT_EQ(ops[2].x, 20);
  EXPECT_EQ(ops[2].y, 23);
  EXPECT_EQ(ops[2].color, 0xFCFCFCu);
  EXPECT_EQ(ops[2].fontName, U"Consolas");
  EXPECT_EQ(ops[2].fontSize, 16);
}

// One expected placement of the explanation window for a given screen size.
struct ScreenCase {
  int width, height;
  int left, top;  // truncated, not rounded
};

TEST_F(MainWindowTest, ExplanationsButtonPlacesTheWindowFromTheScreenSize) {
  // In all three cases left is 0.76875 of the width; for example, 1440 × 0.76875 = 1107.
  const ScreenCase cases[] = {
      {1440, 900, 1107, 69},
      {1280, 800, 984, 61},
      {1920, 1080, 1476, 83},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.width);
    fw::testing::SetScreenSize(c.width, c.height);
    // The place of the press is not examined.
    EXPECT_FALSE(w->Canvas1->MouseDown(250, 30));
    // Existing is read without calling Instance, so a non-null result means the press itself made
    // the window.
    ExplanationWindow* e = ExplanationWindow::Existing();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Left(), c.left);
    EXPECT_EQ(e->Top(), c.top);
    EXPECT_TRUE(e->Visible());
  }
}

TEST_F(MainWindowTest, ExplanationsButtonPutsAMovedWindowBack) {
  // The window is created and moved away before the press, to show that the press moves it back
  // and keeps its text.
  ExplanationWindow* e = ExplanationWindow::Instance();
  e->TextArea1()->SetText(U"A teaching text.");
  e->SetLeft(5);
  e->SetTop(7);
  w->Canvas1->MouseDown(10, 10);
  EXPECT_EQ(ExplanationWindow::Existing(), e);
  // These are the 1440 by 900 values, the screen size set in the fixture's SetUp.
  EXPECT_EQ(e->Left(), 1107);
  EXPECT_EQ(e->Top(), 69);
  EXPECT_EQ(e->TextArea1()->GetText(), U"A teaching text.");

  // Closed by the writer: a press opens a new one in the same place.
  e->Close();
  // After Close, the press must make a window again, at the same computed left.
  w->Canvas1->MouseDown(10, 10);
  ASSERT_NE(ExplanationWindow::Existing(), nullptr);
  EXPECT_EQ(ExplanationWindow::Existing()->Left(), 1107);
  EXPECT_TRUE(ExplanationWindow::Existing()->Visible());
}

}  // namespace
