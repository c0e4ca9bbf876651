// Switching between the input and output areas, the placeholder, the
// context menu and the hidden buttons that nothing presses.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>

#include <functional>

#include "main_window_fixture.h"

namespace {

using fw::Text;

void ExpectOverInput(Window1* w, fw::TextArea* area) {
  EXPECT_EQ(area->Left(), w->inputtext->Left());
  EXPECT_EQ(area->Top(), w->inputtext->Top());
  EXPECT_EQ(area->Width(), w->inputtext->Width());
  EXPECT_EQ(area->Height(), w->inputtext->Height());
}

TEST_F(MainWindowTest, ResultsTabLaysTheOutputOverTheInputAndBack) {
  w->inputtext->SetText(U"My essay.");
  w->TabPanel1->SetValue(1);
  ExpectOverInput(w, w->outputtext);
  EXPECT_TRUE(w->outputtext->Visible());
  EXPECT_FALSE(w->inputtext->Visible());
  EXPECT_FALSE(w->rejectedoutput->Visible());
  EXPECT_EQ(w->outputtext->GetText(), U"The analysis of your text will appear here.");

  w->TabPanel1->SetValue(0);
  EXPECT_TRUE(w->inputtext->Visible());
  EXPECT_FALSE(w->outputtext->Visible());
  EXPECT_FALSE(w->rejectedoutput->Visible());
  // The output area stays in the input area's place, hidden; no text changed.
  ExpectOverInput(w, w->outputtext);
  EXPECT_EQ(w->inputtext->GetText(), U"My essay.");
  EXPECT_EQ(w->outputtext->GetText(), U"The analysis of your text will appear here.");

  // A tab index outside the pages changes nothing.
  w->TabPanel1->SetValue(2);
  EXPECT_EQ(w->TabPanel1->Value(), 0);
  EXPECT_TRUE(w->inputtext->Visible());
}

TEST_F(MainWindowTest, RejectionPileTakesTheInputPlace) {
  w->TabPanel1->SetValue(1);
  w->showRejected->Push();
  ExpectOverInput(w, w->rejectedoutput);
  EXPECT_TRUE(w->rejectedoutput->Visible());
  EXPECT_FALSE(w->outputtext->Visible());
  EXPECT_FALSE(w->inputtext->Visible());
  w->showinput->Push();
  EXPECT_FALSE(w->rejectedoutput->Visible());
  EXPECT_TRUE(w->inputtext->Visible());
}

// Every switch of the areas selects the tab that names the area now shown
// in the input area's place ("Original Text" the essay, "Results" anything
// else), and runs no tab change of its own: the areas are already switched.
TEST_F(MainWindowTest, EverySwitchSelectsTheTabOfTheAreaShown) {
  const struct {
    const char* name;
    int from;  // the tab selected before
    std::function<void()> act;
    fw::TextArea* Window1::*shown;
    int tab;
  } kCases[] = {
      {"a result rendered over the essay", 0,
       [&] {
         w->outputtext->SetText(U"^Quillora: A page^");
         w->goresults();
       },
       &Window1::outputtext, 1},
      {"a hidden button that renders", 0, [&] { w->PushButton1->Push(); }, &Window1::outputtext, 1},
      {"a page turned", 0,
       [&] {
         ThreePages();
         w->NextButton->Push();
       },
       &Window1::outputtext, 1},
      {"the output shown by its button", 0, [&] { w->showoutput->Push(); }, &Window1::outputtext, 1},
      {"the rejected items shown", 0, [&] { w->showRejected->Push(); }, &Window1::rejectedoutput, 1},
      {"the essay shown by its button", 1, [&] { w->showinput->Push(); }, &Window1::inputtext, 0},
      {"the essay shown after the rejected items", 1,
       [&] {
         w->showRejected->Push();
         w->showinput->Push();
       },
       &Window1::inputtext, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    w->inputtext->SetText(U"My essay.");
    w->TabPanel1->SetValue(c.from);
    int changes = 0;
    const std::function<void()> handler = w->TabPanel1->Change;
    w->TabPanel1->Change = [&] {
      ++changes;
      handler();
    };
    c.act();
    w->TabPanel1->Change = handler;

    EXPECT_EQ(w->TabPanel1->Value(), c.tab);
    EXPECT_EQ(changes, 0);
    for (fw::TextArea* area : {w->inputtext, w->outputtext, w->rejectedoutput})
      EXPECT_EQ(area->widget()->isVisible(), area == w->*c.shown) << area->widget()->objectName().toStdString();
    EXPECT_EQ(w->inputtext->GetText(), U"My essay.");
  }
}

// A rendered result takes the input area's place but leaves the
// rejected-items area as it was.
TEST_F(MainWindowTest, RenderingLeavesTheRejectedItemsAreaAsItWas) {
  w->showRejected->Push();
  w->outputtext->SetText(U"A page");
  w->goresults();
  EXPECT_TRUE(w->outputtext->Visible());
  EXPECT_FALSE(w->inputtext->Visible());
  EXPECT_TRUE(w->rejectedoutput->Visible());
  EXPECT_EQ(w->TabPanel1->Value(), 1);
}

TEST_F(MainWindowTest, PlaceholderFollowsTheInputText) {
  EXPECT_TRUE(w->Canvas2->Visible());
  w->inputtext->SetText(U" ");
  EXPECT_FALSE(w->Canvas2->Visible());
  w->inputtext->SetText(U"");
  EXPECT_TRUE(w->Canvas2->Visible());
  w->inputtext->SetText(U"\n");
  EXPECT_FALSE(w->Canvas2->Visible());
  w->inputtext->SetText(U"");

  // A click on the placeholder removes it and leaves the press to others.
  EXPECT_FALSE(w->Canvas2->MouseDown(10, 10));
  EXPECT_FALSE(w->Canvas2->Visible());
  EXPECT_EQ(w->inputtext->GetText(), U"");
}

TEST_F(MainWindowTest, PlaceholderDrawing) {
  const std::vector<fw::Graphics::Op> ops = w->Canvas2->Record();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].kind, "FillRoundRect");
  EXPECT_EQ(ops[0].color, 0xF7F7F7u);
  EXPECT_EQ(ops[0].w, 1165);
  EXPECT_EQ(ops[0].h, 495);
  EXPECT_EQ(ops[0].arcW, 15);
  EXPECT_EQ(ops[0].arcH, 15);
  EXPECT_EQ(ops[1].kind, "Rect");
  EXPECT_EQ(ops[1].color, 0xFF0000u);
  EXPECT_EQ(ops[1].penWidth, 0.75);
  EXPECT_EQ(ops[1].w, 1165);
  EXPECT_EQ(ops[1].h, 495);
  EXPECT_EQ(ops[2].kind, "Text");
  EXPECT_EQ(ops[2].text, U"Paste Text Here");
  EXPECT_EQ(ops[2].x, 452.5);
  EXPECT_EQ(ops[2].y, 247.5);
  EXPECT_EQ(ops[2].color, 0xFF0000u);
  EXPECT_EQ(ops[2].fontName, U"Consolas");
  EXPECT_EQ(ops[2].fontSize, 25);
}

// A press of the given button in the input area, as the writer makes it:
// after a right-button press the toolkit asks the area for its context menu.
void PressInInput(Window1* w, Qt::MouseButton button) {
  QWidget* viewport = w->inputtext->edit()->viewport();
  const QPoint at(20, 20);
  QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  if (button != Qt::RightButton) return;
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &request);
}

// The toolkit's own menus that are open.
int ToolkitMenusShown() {
  int shown = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<QMenu*>(top) && top->isVisible()) ++shown;
  return shown;
}

TEST_F(MainWindowTest, ContextualClickPopsUpACopyOfTheEditMenu) {
  w->inputtext->SetText(U"My essay.");
  PressInInput(w, Qt::LeftButton);
  EXPECT_TRUE(fw::testing::PoppedUpMenus().empty());

  // One menu per right-click: the copy of the Edit menu, not the text
  // area's own menu after it.
  PressInInput(w, Qt::RightButton);
  ASSERT_EQ(fw::testing::PoppedUpMenus().size(), 1u);
  EXPECT_EQ(fw::testing::PoppedUpMenus()[0], U"EditMenu");
  EXPECT_EQ(ToolkitMenusShown(), 0);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // A fresh copy every time; the bar's own Edit menu is untouched.
  PressInInput(w, Qt::RightButton);
  EXPECT_EQ(fw::testing::PoppedUpMenus().size(), 2u);
  EXPECT_EQ(w->GetMenuBar()->FindItem(U"EditMenu")->Count(), 8);
  EXPECT_TRUE(fw::testing::Messages().empty());
}

// The keyboard's request for a context menu, which the platform sends before
// the Menu key: only the input area, whose Menu-key handler opens the copy of
// the Edit menu, drops it; the other areas keep the platform's own menu.
TEST_F(MainWindowTest, KeyboardMenuRequestKeepsThePlatformsMenuOutsideTheInputArea) {
  const struct {
    const char* name;
    fw::TextArea* Window1::*area;
  } kCases[] = {
      {"output area", &Window1::outputtext},
      {"status line", &Window1::ProcessingText},
  };
  w->TabPanel1->SetValue(1);
  w->ProcessingText->SetVisible(true);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QTextEdit* e = (w->*c.area)->edit();
    ASSERT_TRUE(e->isVisible());
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), e->viewport()->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(e, &request);
    EXPECT_EQ(ToolkitMenusShown(), 1);
    EXPECT_TRUE(fw::testing::PoppedUpMenus().empty());
    while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  }
}

TEST_F(MainWindowTest, HiddenButtonsThatNothingPresses) {
  w->inputtext->SetText(U"Alpha beta.");
  w->ShowFile->Push();
  EXPECT_EQ(fw::testing::LastMessage(), U"65");

  w->PushButton4->Push();
  EXPECT_EQ(fw::testing::LastMessage(), U" Alpha beta. ");

  w->PushButton1->Push();
  EXPECT_EQ(w->outputtext->GetText(), U" Alpha beta. \nI went there");
  EXPECT_TRUE(w->outputtext->Visible());
  EXPECT_FALSE(w->inputtext->Visible());
  ExpectOverInput(w, w->outputtext);

  const size_t shown = fw::testing::Messages().size();
  w->PushButton8->Push();
  w->PushButton2->Push();
  EXPECT_EQ(fw::testing::Messages().size(), shown);
  EXPECT_EQ(w->outputtext->GetText(), U" Alpha beta. \nI went there");

  // An empty input area has no first character: its code reads 0.
  w->inputtext->SetText(U"");
  w->ShowFile->Push();
  EXPECT_EQ(fw::testing::LastMessage(), U"0");
}

}  // namespace
