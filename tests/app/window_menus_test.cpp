// The explanation and review windows show the application's menus: a
// choice or a shortcut typed in either reaches the same handler as in the
// main window, and the main window's commands work on the main window's text.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

#include "app_fixture.h"
#include "commands/run_control.h"
#include "core/wordlists.h"
#include "explanations/explanation_window.h"
#include "final_draft/final_draft_window.h"
#include "main_window/sentence_window.h"
#include "main_window_test_support.h"
#include "test_support.h"

namespace {

using fw::Text;

// The windows the writer types a shortcut in.
enum class Origin { MainWindow, Explanation, Review };

const char* Name(Origin o) {
  switch (o) {
    case Origin::MainWindow: return "main window";
    case Origin::Explanation: return "explanation window";
    case Origin::Review: return "review window";
  }
  return "";
}

Text Essay() {
  Text t;
  for (int i = 0; i < 16; ++i) t += U"The cat sat on the warm mat. ";
  t += U"\n\nThis sentence goes on and on, with clause after clause, because the writer never stops to "
       U"think about where one idea ends and the next one begins, and so it runs far longer than any "
       U"reader would like it to run before the full stop finally arrives at the end of the line.";
  return t;
}

class WindowMenusTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    w = FreshMainWindow();
    wordlists::SetResourcesFolderForTests(QString(QUILLORA_SOURCE_DIR) + "/Resources");
    wordlists::ResetForTests();
    // The explanation window as the writer opens it, from the Explanations menu.
    ASSERT_TRUE(fw::ChooseMenuItem(U"ExplanationsChoppySentences"));
    ASSERT_NE(ExplanationWindow::Existing(), nullptr);
    // A review window of its own, as created.
    if (FinalDraftWindow* r = FinalDraftWindow::Existing()) r->Close();
    FinalDraftWindow::Instance();
    fw::testing::ClearMessages();
  }

  fw::Window* WindowOf(Origin o) const {
    switch (o) {
      case Origin::MainWindow: return w;
      case Origin::Explanation: return ExplanationWindow::Instance();
      case Origin::Review: return FinalDraftWindow::Instance();
    }
    return nullptr;
  }

  // The text area the writer last clicked in.
  QTextEdit* FocusOf(Origin o) const {
    switch (o) {
      case Origin::MainWindow: return w->inputtext->edit();
      case Origin::Explanation: return ExplanationWindow::Instance()->TextArea1()->edit();
      case Origin::Review: return FinalDraftWindow::Instance()->FinalDraftContent()->edit();
    }
    return nullptr;
  }

  // Brings the window to the front with the focus in its text area.
  void Activate(Origin o) {
    fw::Window* win = WindowOf(o);
    if (o == Origin::MainWindow) w->showinput->Push();  // the input area in front
    win->Show();
    win->qwindow()->activateWindow();
    QApplication::processEvents();
    FocusOf(o)->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
  }

  // The writer types the key combination in the window: Qt's shortcut map
  // finds the menu item, as for a key press from the keyboard.
  void Type(Origin o, Qt::Key key, Qt::KeyboardModifiers mods) {
    Activate(o);
    ASSERT_EQ(QApplication::activeWindow(), WindowOf(o)->qwindow());
    ASSERT_EQ(QApplication::focusWidget(), FocusOf(o));
    QTest::keyClick(FocusOf(o), key, mods);
    QApplication::processEvents();
  }

  // The menu item of that name in the window's own menu bar.
  static QAction* ItemIn(fw::Window* win, const char* name) {
    QMenuBar* qb = win->qmenuBar();
    return qb ? qb->findChild<QAction*>(QString::fromUtf8(name)) : nullptr;
  }

  Window1* w = nullptr;
};

// Both windows are designed with their menu bar visible: the seven menus of
// the application, above a content area of the designed size.
TEST_F(WindowMenusTest, ExplanationAndReviewWindowsShowTheApplicationsMenus) {
  const struct {
    Origin origin;
    int width, height;  // the content area as designed
    fw::TextArea* area;
    int left, top, areaWidth, areaHeight;
  } kCases[] = {
      {Origin::Explanation, 304, 298, ExplanationWindow::Instance()->TextArea1(), 28, 31, 256, 247},
      {Origin::Review, 1056, 588, FinalDraftWindow::Instance()->FinalDraftContent(), 32, 240, 1004, 296},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Name(c.origin));
    fw::Window* win = WindowOf(c.origin);
    EXPECT_EQ(win->GetMenuBar(), fw::AppMenuBar());
    QMenuBar* qb = win->qmenuBar();
    ASSERT_NE(qb, nullptr);
    EXPECT_EQ(win->qwindow()->menuBar(), qb);
    EXPECT_TRUE(qb->isVisible());
    QStringList captions;
    for (QAction* a : qb->actions()) captions << a->text();
    EXPECT_EQ(captions,
              (QStringList{"&File", "&Edit", "Analyze", "Options", "Practice", "Explanations", "Help"}));
    // The same keys as in the main window.
    for (const char* name : {"FileQuit", "ProcessEve", "cleartextbtn", "explanationbox", "nextbtn",
                             "previousbtnmenubar", "CustomNoSentenceMenu", "AnalyzeSentenceLength"}) {
      QAction* here = ItemIn(win, name);
      QAction* main = ItemIn(w, name);
      ASSERT_NE(here, nullptr) << name;
      ASSERT_NE(main, nullptr) << name;
      EXPECT_EQ(here->shortcut(), main->shortcut()) << name;
    }
    // The menu bar sits above the designed content area, which keeps its size.
    EXPECT_EQ(win->Width(), c.width);
    EXPECT_EQ(win->Height(), c.height);
    EXPECT_EQ(c.area->Left(), c.left);
    EXPECT_EQ(c.area->Top(), c.top);
    EXPECT_EQ(c.area->Width(), c.areaWidth);
    EXPECT_EQ(c.area->Height(), c.areaHeight);
  }
}

// The Options menu's shortcuts, typed in each window with the focus in its
// text area, run their commands: the main window's on the main window, the
// application's own on the application.
TEST_F(WindowMenusTest, ShortcutsWorkFromEveryWindowAsFromTheMainWindow) {
  const std::vector<Text> pages = {U"^Quillora: One^\nfirst", U"^Quillora: Two^\nsecond",
                                   U"^Quillora: Three^\nthird"};
  const struct {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    std::function<void()> before;
    std::function<bool()> ran;
    const char32_t* message = nullptr;  // the one message the command shows
  } kCases[] = {
      {"Options > Next (application)", Qt::Key_N, Qt::ControlModifier,
       [&] {
         w->results = pages;
         w->resultsIndex = 0;
         w->NextButton->SetEnabled(true);
       },
       [&] { return w->resultsIndex == 1; }},
      {"Options > Previous (main window)", Qt::Key_P, Qt::ControlModifier,
       [&] {
         w->results = pages;
         w->resultsIndex = 2;
         w->PreviousBtn->SetEnabled(true);
       },
       [&] { return w->resultsIndex == 1; }},
      {"Options > Clear the Text (main window)", Qt::Key_D, Qt::ControlModifier,
       [&] { w->inputtext->SetText(U"An essay."); },
       [&] { return w->inputtext->GetText().empty(); }, U"Paste your new text here."},
      {"Options > Just Process Everything! (main window)", Qt::Key_E, Qt::ControlModifier,
       [&] { w->inputtext->SetText(Essay()); },
       [&] { return w->ProgressThread.IsRunning() && Window1::workingtext.find(U"warm mat") != Text::npos; }},
      {"Options > Settings (main window)", Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier,
       [&] {
         if (SentenceWindow* s = SentenceWindow::Existing()) s->Close();
       },
       [&] { return SentenceWindow::Existing() != nullptr; }},
  };
  for (Origin o : {Origin::MainWindow, Origin::Explanation, Origin::Review}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(Name(o)) + ": " + c.what);
      c.before();
      fw::testing::ClearMessages();
      ASSERT_FALSE(c.ran());
      Type(o, c.key, c.mods);
      EXPECT_TRUE(c.ran());
      EXPECT_EQ(fw::testing::Messages(), c.message ? std::vector<Text>{c.message} : std::vector<Text>{});
      commands::StopEveryWorker(*w);
      w->Timer1.SetMode(fw::Timer::Mode::Off);
      if (SentenceWindow* s = SentenceWindow::Existing()) s->Close();
    }
  }
}

// Options > Explanation Window (Ctrl+L) typed in the review window brings
// the explanation window back to the front.
TEST_F(WindowMenusTest, ExplanationWindowShortcutFromTheReviewWindow) {
  ExplanationWindow* e = ExplanationWindow::Instance();
  e->Hide();
  Type(Origin::Review, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(ExplanationWindow::Existing(), e);
  EXPECT_TRUE(e->Visible());
  EXPECT_EQ(e->Title(), U"Choppy Sentences");  // shown unchanged
}

// Analyze > Sentence Level Issues > Sentence Length chosen in the explanation
// window's menu bar runs the check on the main window's text, exactly as the
// same item chosen in the main window; the explanation stays as it was.
TEST_F(WindowMenusTest, AnalyzeItemFromAnotherWindowRunsOnTheMainWindowsText) {
  ExplanationWindow* e = ExplanationWindow::Instance();
  const Text explanation = e->TextArea1()->GetText();

  auto runFrom = [&](fw::Window* win) {
    w->outputtext->SetText(U"");
    w->inputtext->SetText(Essay());
    QAction* item = ItemIn(win, "AnalyzeSentenceLength");
    EXPECT_NE(item, nullptr);
    if (!item) return Text();
    item->trigger();
    EXPECT_EQ(w->Timer3.GetMode(), fw::Timer::Mode::Single);
    EXPECT_TRUE(fw::testing::RunUntil([&] { return w->Timer3.GetMode() == fw::Timer::Mode::Off; }, 120000));
    return w->outputtext->GetText();
  };
  const Text fromMain = runFrom(w);
  ASSERT_NE(fromMain.find(U"1. This sentence goes on and on, with clause after clause"), Text::npos);
  ASSERT_NE(fromMain.find(U"Number of Words = 53"), Text::npos);

  Activate(Origin::Explanation);
  EXPECT_EQ(runFrom(e), fromMain);
  EXPECT_EQ(e->TextArea1()->GetText(), explanation);
  EXPECT_EQ(e->Title(), U"Choppy Sentences");

  Activate(Origin::Review);
  EXPECT_EQ(runFrom(FinalDraftWindow::Instance()), fromMain);
  EXPECT_TRUE(fw::testing::Messages().empty());
}

// The Explanations menu of the review window fills the explanation window.
TEST_F(WindowMenusTest, ExplanationItemFromTheReviewWindow) {
  Activate(Origin::Review);
  QAction* item = ItemIn(FinalDraftWindow::Instance(), "SentenceLengthE");
  ASSERT_NE(item, nullptr);
  item->trigger();
  ExplanationWindow* e = ExplanationWindow::Existing();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Title(), U"Sentence Length");
  EXPECT_TRUE(e->Visible());
}

}  // namespace
