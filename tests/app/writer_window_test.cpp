// The main window as the writer's keyboard and mouse meet it: Clear and
// opened files can be undone, the keyboard focus follows the area shown in
// the input area's place, the keyboard opens the input area's context menu,
// and a click on a tab always shows its page.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "commands/run_control.h"
#include "core/wordlists.h"
#include "explanations/explanation_window.h"
#include "final_draft/final_draft_window.h"
#include "main_window_test_support.h"
#include "test_support.h"

namespace {

using fw::Text;

// Its first paragraph is long enough for the full run to find something.
const Text kEssay = [] {
  Text t;
  for (int i = 0; i < 16; ++i) t += U"The cat sat on the warm mat. ";
  return t + U"\n\nBut the dog was not. The dog wanted the mat.";
}();
const Text kWaiting = U"The analysis of your text will appear here.";

class WriterWindowTest : public AppTest {
 public:
  void SetUp() override {
    AppTest::SetUp();
    w = FreshMainWindow();
    wordlists::SetResourcesFolderForTests(QString(QUILLORA_SOURCE_DIR) + "/Resources");
    wordlists::ResetForTests();
    fw::testing::ClearPopUps();
    fw::testing::ClearOpenFileDialogs();
    if (FinalDraftWindow* r = FinalDraftWindow::Existing()) r->Close();
    w->TabPanel1->SetValue(0);
    w->showinput->Push();
    w->ProcessingText->SetVisible(false);
    FocusInputArea(w);
  }

  // A key the writer presses: it goes where the keyboard focus is, and Qt's
  // shortcut map sees it first.
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : w->qwindow(), key, mods);
    QApplication::processEvents();
  }

  // Keys typed while the program is busy: they wait in the event queue of
  // the window and reach whatever holds the focus when they are handled.
  void TypeAhead(const QString& keys) {
    for (QChar c : keys) {
      QCoreApplication::postEvent(w->qwindow()->windowHandle(),
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_A + (c.unicode() - 'a'), Qt::NoModifier, c));
    }
  }

  // A click on a tab of the tab panel, as the writer's mouse makes it.
  void ClickTab(int index) {
    QTabBar* bar = w->TabPanel1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QApplication::processEvents();
  }

  QWidget* Focus() const { return QApplication::focusWidget(); }

  // The writer brings a window to the front, as a click on its title does.
  void Activate(fw::Window* win) {
    win->Show();
    win->qwindow()->activateWindow();
    QApplication::processEvents();
  }

  // The writer chooses a menu item from the menu bar of that window.
  static void ChooseIn(fw::Window* win, const char* name) {
    QMenuBar* bar = win->qmenuBar();
    QAction* item = bar ? bar->findChild<QAction*>(QString::fromUtf8(name)) : nullptr;
    ASSERT_NE(item, nullptr) << name;
    item->trigger();
  }

  // While a run shows nothing in the input area's place, no control takes
  // the keys: letters land in no text and arrows switch no tab.
  void ExpectKeysGoNowhere() {
    ASSERT_EQ(QApplication::activeWindow(), w->qwindow());
    QWidget* focus = Focus();
    EXPECT_TRUE(!focus || focus->focusPolicy() == Qt::NoFocus) << focus->metaObject()->className();
    const Text status = w->ProcessingText->GetText(), input = w->inputtext->GetText(),
               output = w->outputtext->GetText();
    const int tab = w->TabPanel1->Value();
    Key(Qt::Key_X);
    Key(Qt::Key_Right);
    Key(Qt::Key_Left);
    EXPECT_EQ(w->ProcessingText->GetText(), status);
    EXPECT_EQ(w->inputtext->GetText(), input);
    EXPECT_EQ(w->outputtext->GetText(), output);
    EXPECT_EQ(w->TabPanel1->Value(), tab);
  }

  // A final report chosen from the menu bar of that window, run to its end;
  // the writer comes back to the main window during the run and after it,
  // when the review window has come to the front.
  void FinalReportFrom(fw::Window* win) {
    ChooseIn(win, "AnalyzeFinalReportDraft");
    ASSERT_TRUE(w->Timer2.Enabled());
    ASSERT_FALSE(w->outputtext->widget()->isVisible());
    ASSERT_FALSE(w->inputtext->widget()->isVisible());
    fw::testing::Advance(3000);  // the first analyzers
    ASSERT_TRUE(w->Timer2.Enabled());
    Activate(w);
    ExpectKeysGoNowhere();
    ASSERT_TRUE(fw::testing::RunUntil([&] { return !w->Timer2.Enabled(); }, 120000));
    FinalDraftWindow* review = FinalDraftWindow::Existing();
    ASSERT_NE(review, nullptr);
    Activate(review);
    ASSERT_EQ(QApplication::activeWindow(), review->qwindow());
    Activate(w);
  }

  // The timer whose action ends a run: the run has ended once it has shown
  // the run's result.
  enum class Ends { Never, Timer1, Timer2, Timer3, Timer4 };
  bool Ended(Ends e) const {
    switch (e) {
      case Ends::Never: return true;
      case Ends::Timer1: return !w->Timer1.Enabled();
      case Ends::Timer2: return !w->Timer2.Enabled();
      case Ends::Timer3: return w->Timer3.GetMode() == fw::Timer::Mode::Off;
      case Ends::Timer4: return !w->Timer4.Enabled();
    }
    return true;
  }
  bool RunUntilEnd(Ends e) {
    return fw::testing::RunUntil([&] { return Ended(e); }, 120000);
  }

  // A run chosen from its menu item; while it goes on, the writer clicks
  // "Original Text" and finds the essay there; then the run ends.
  void OriginalTextClickedDuring(const char32_t* item, Ends ends) {
    fw::ChooseMenuItem(item);  // the final report's command answers false
    fw::testing::Advance(3000);
    ASSERT_FALSE(Ended(ends));
    ClickTab(0);
    ASSERT_EQ(w->TabPanel1->Value(), 0);
    ASSERT_TRUE(w->inputtext->widget()->isVisible());
    ASSERT_TRUE(RunUntilEnd(ends));
  }

  Window1* w = nullptr;
};

// ---- Clear and opened files are undone like typing ----

TEST_F(WriterWindowTest, ClearAndOpenedFilesCanBeUndone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString a = dir.filePath("a.txt"), b = dir.filePath("b.txt");
  for (const auto& [path, text] : {std::pair{a, "First file."}, std::pair{b, "Second file."}}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }

  const struct {
    const char* name;
    std::function<void(WriterWindowTest&)> change;  // what the writer does to the essay
    Text changed;                                   // the input area afterwards
    std::function<void(WriterWindowTest&)> undo;
    int undos;  // how many undos bring the essay back
  } kCases[] = {
      {"Ctrl+D, then Ctrl+Z", [](WriterWindowTest& t) { t.Key(Qt::Key_D, Qt::ControlModifier); }, U"",
       [](WriterWindowTest& t) { t.Key(Qt::Key_Z, Qt::ControlModifier); }, 1},
      {"Clear the Text with the results in front, then Edit > Undo",
       [](WriterWindowTest& t) {
         t.ClickTab(1);
         ASSERT_TRUE(fw::ChooseMenuItem(U"cleartextbtn"));
       },
       U"", [](WriterWindowTest& t) { ASSERT_TRUE(fw::ChooseMenuItem(U"EditUndo")); }, 1},
      {"two files opened, then one Ctrl+Z",
       [&](WriterWindowTest& t) {
         fw::testing::QueueOpenFileResult({a, b});
         ASSERT_TRUE(fw::ChooseMenuItem(U"OpenFile"));
       },
       kEssay + U"\nFirst file.\nSecond file.", [](WriterWindowTest& t) { t.Key(Qt::Key_Z, Qt::ControlModifier); },
       1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FocusInputArea(w);
    w->inputtext->SetText(U"");
    w->inputtext->SetText(kEssay);
    fw::testing::ClearMessages();
    c.change(*this);
    ASSERT_EQ(w->inputtext->GetText(), c.changed);
    EXPECT_EQ(w->Canvas2->Visible(), c.changed.empty());
    // The writer is back in the input area, where Undo acts.
    ASSERT_EQ(Focus(), w->inputtext->edit());
    for (int i = 0; i < c.undos; ++i) c.undo(*this);
    EXPECT_EQ(w->inputtext->GetText(), kEssay);
    EXPECT_FALSE(w->Canvas2->Visible());
  }
}

// Undo takes back one change at a time: what the writer typed before a
// Clear stays a step of its own.
TEST_F(WriterWindowTest, UndoAfterClearKeepsTheStepsBeforeIt) {
  w->inputtext->SetText(kEssay);
  QTest::keyClicks(w->inputtext->edit(), "Title ");
  const Text typed = w->inputtext->GetText();
  ASSERT_NE(typed, kEssay);
  Key(Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(w->inputtext->GetText(), U"");
  // A second Clear of the empty area loses nothing either.
  Key(Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(fw::testing::Messages().size(), 2u);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w->inputtext->GetText(), typed);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w->inputtext->GetText(), kEssay);
}

// ---- The focus of a hidden area goes to the area shown in its place ----

TEST_F(WriterWindowTest, FocusFollowsTheAreaShownInTheInputAreasPlace) {
  const struct {
    const char* name;
    std::function<void(WriterWindowTest&)> before;  // where the writer is
    std::function<void(WriterWindowTest&)> act;
    std::function<QWidget*(WriterWindowTest&)> focusAfter;
  } kCases[] = {
      {"Results tab clicked while typing", [](WriterWindowTest&) {}, [](WriterWindowTest& t) { t.ClickTab(1); },
       [](WriterWindowTest& t) -> QWidget* { return t.w->outputtext->edit(); }},
      {"Original Text tab clicked while reading the results",
       [](WriterWindowTest& t) {
         t.ClickTab(1);
       },
       [](WriterWindowTest& t) { t.ClickTab(0); },
       [](WriterWindowTest& t) -> QWidget* { return t.w->inputtext->edit(); }},
      {"Clear while reading the results", [](WriterWindowTest& t) { t.ClickTab(1); },
       [](WriterWindowTest&) { ASSERT_TRUE(fw::ChooseMenuItem(U"cleartextbtn")); },
       [](WriterWindowTest& t) -> QWidget* { return t.w->inputtext->edit(); }},
      // The final report hides both areas until its end: no control holds
      // the keys meanwhile, least of all the status line.
      {"a final report, to its first page, then back from the review", [](WriterWindowTest&) {},
       [](WriterWindowTest& t) { t.FinalReportFrom(t.w); },
       [](WriterWindowTest& t) -> QWidget* { return t.w->outputtext->edit(); }},
      // Chosen from another window, the report hides the areas while the
      // main window is inactive.
      {"a final report chosen in the review window while reading the results",
       [](WriterWindowTest& t) {
         t.ClickTab(1);
         t.Activate(FinalDraftWindow::Instance());
       },
       [](WriterWindowTest& t) { t.FinalReportFrom(FinalDraftWindow::Instance()); },
       [](WriterWindowTest& t) -> QWidget* { return t.w->outputtext->edit(); }},
      {"a final report chosen in an explanation window while typing",
       [](WriterWindowTest& t) { t.Activate(ExplanationWindow::Instance()); },
       [](WriterWindowTest& t) { t.FinalReportFrom(ExplanationWindow::Instance()); },
       [](WriterWindowTest& t) -> QWidget* { return t.w->outputtext->edit(); }},
      {"a final report chosen in an explanation window while reading the results",
       [](WriterWindowTest& t) {
         t.ClickTab(1);
         t.Activate(ExplanationWindow::Instance());
       },
       [](WriterWindowTest& t) { t.FinalReportFrom(ExplanationWindow::Instance()); },
       [](WriterWindowTest& t) -> QWidget* { return t.w->outputtext->edit(); }},
      // The review shows the page it asks about in the main window too,
      // in the input area's place, while the writer is in the review.
      {"a page shown by the review while typing", [](WriterWindowTest& t) { t.Activate(FinalDraftWindow::Instance()); },
       [](WriterWindowTest& t) {
         t.w->outputtext->SetText(U"A page.");
         t.w->goresults();
         t.Activate(t.w);
       },
       [](WriterWindowTest& t) -> QWidget* { return t.w->outputtext->edit(); }},
      {"the Results tab selected while the writer is in the review",
       [](WriterWindowTest& t) { t.Activate(FinalDraftWindow::Instance()); },
       [](WriterWindowTest& t) {
         t.w->TabPanel1->SetValue(1);
         t.Activate(t.w);
       },
       [](WriterWindowTest& t) -> QWidget* { return t.w->outputtext->edit(); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FocusInputArea(w);
    ClickTab(0);
    w->inputtext->SetText(kEssay);
    c.before(*this);
    c.act(*this);
    ASSERT_EQ(QApplication::activeWindow(), w->qwindow());
    EXPECT_EQ(Focus(), c.focusAfter(*this));
    EXPECT_NE(Focus(), w->ProcessingText->edit());
    // What the writer types goes into the area shown.
    const Text shown = static_cast<QTextEdit*>(c.focusAfter(*this))->toPlainText().toStdU32String();
    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_Q);
    EXPECT_EQ(static_cast<QTextEdit*>(c.focusAfter(*this))->toPlainText().toStdU32String(), U"q" + shown);
  }
}

// Focus the writer put on another control of the window stays there when
// the program hides an area: a click on Next pages on from the Next button,
// and a click into the status line during a run holds.
TEST_F(WriterWindowTest, AControlTheWriterFocusesKeepsTheFocus) {
  using T = WriterWindowTest;
  const struct {
    const char* name;
    std::function<void(T&)> act;  // from the essay, with the focus in it
    std::function<QWidget*(T&)> focusAfter;
  } kCases[] = {
      {"Next clicked on the Original Text tab after a run",
       [](T& t) {
         ASSERT_TRUE(fw::ChooseMenuItem(U"ProcessAllIssues"));
         ASSERT_TRUE(t.RunUntilEnd(Ends::Timer1));
         t.ClickTab(0);
         QTest::mouseClick(t.w->NextButton->widget(), Qt::LeftButton);
         ASSERT_TRUE(t.w->outputtext->widget()->isVisible());
       },
       [](T& t) -> QWidget* { return t.w->NextButton->widget(); }},
      {"the status line clicked during a full run, then the run chosen again",
       [](T& t) {
         ASSERT_TRUE(fw::ChooseMenuItem(U"ProcessAllIssues"));
         fw::testing::Advance(3000);
         QTest::mouseClick(t.w->ProcessingText->edit()->viewport(), Qt::LeftButton);
         ASSERT_TRUE(fw::ChooseMenuItem(U"ProcessAllIssues"));
         ASSERT_TRUE(t.w->Timer1.Enabled());
       },
       [](T& t) -> QWidget* { return t.w->ProcessingText->edit(); }},
      // The report hides both areas: the focus owed to the area shown next
      // is the writer's own once they have put it somewhere.
      {"the status line clicked during a final report, then Original Text clicked",
       [](T& t) {
         fw::ChooseMenuItem(U"AnalyzeFinalReportDraft");  // the command answers false
         fw::testing::Advance(3000);
         ASSERT_FALSE(t.w->outputtext->widget()->isVisible());
         QTest::mouseClick(t.w->ProcessingText->edit()->viewport(), Qt::LeftButton);
         t.ClickTab(0);
         ASSERT_TRUE(t.w->inputtext->widget()->isVisible());
         ASSERT_TRUE(t.w->Timer2.Enabled());
       },
       [](T& t) -> QWidget* { return t.w->ProcessingText->edit(); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FocusInputArea(w);
    ClickTab(0);
    w->inputtext->SetText(kEssay);
    c.act(*this);
    EXPECT_EQ(Focus(), c.focusAfter(*this));
    commands::StopEveryWorker(*w);
    for (fw::Timer* t : {&w->Timer1, &w->Timer2, &w->Timer3, &w->Timer4}) t->SetMode(fw::Timer::Mode::Off);
    w->ProcessingText->SetVisible(false);
    fw::testing::ClearMessages();
  }
}

// Keys typed during a single check's pause arrive, once the check's command
// has returned, in the output area that then stands in the input area's
// place, never in the status line.
TEST_F(WriterWindowTest, KeysTypedDuringASingleChecksPauseMissTheStatusLine) {
  w->inputtext->SetText(kEssay);
  ASSERT_EQ(Focus(), w->inputtext->edit());
  TypeAhead("abc");
  ASSERT_TRUE(fw::ChooseMenuItem(U"AnalyzeSentenceStartingIsuues"));
  fw::testing::Advance(0);
  QApplication::processEvents();

  EXPECT_EQ(w->ProcessingText->GetText(), U"Processing Sentence Starter Please Wait...");
  EXPECT_EQ(Focus(), w->outputtext->edit());
  EXPECT_EQ(w->outputtext->GetText(), U"abc" + kWaiting);
  EXPECT_EQ(w->inputtext->GetText(), kEssay);

  // The status line stays a text area the writer can click into and edit.
  QTest::mouseClick(w->ProcessingText->edit()->viewport(), Qt::LeftButton);
  EXPECT_EQ(Focus(), w->ProcessingText->edit());
  QTest::keyClicks(Focus(), "x");
  EXPECT_NE(w->ProcessingText->GetText().find(U'x'), Text::npos);
}

// ---- The keyboard's context-menu keys ----

TEST_F(WriterWindowTest, MenuKeyAndShiftF10OpenTheEditMenuAtTheCaret) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool pops;
  } kCases[] = {
      {"Menu key", Qt::Key_Menu, Qt::NoModifier, true},
      {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, true},
      {"F10 alone", Qt::Key_F10, Qt::NoModifier, false},
      {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, false},
  };
  w->inputtext->SetText(kEssay);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    fw::testing::ClearPopUps();
    FocusInputArea(w);
    QTextCursor caret = w->inputtext->edit()->textCursor();
    caret.setPosition(30);
    w->inputtext->edit()->setTextCursor(caret);
    const QRect line = w->inputtext->edit()->cursorRect();

    QTest::keyClick(w->inputtext->edit(), c.key, c.mods);
    if (!c.pops) {
      EXPECT_TRUE(fw::testing::PoppedUpMenus().empty());
      continue;
    }
    ASSERT_EQ(fw::testing::PoppedUpMenus(), std::vector<Text>{U"EditMenu"});
    EXPECT_EQ(fw::testing::PopUpPlaces()[0], w->inputtext->edit()->viewport()->mapToGlobal(line.bottomLeft()));
    EXPECT_EQ(w->inputtext->GetText(), kEssay);  // the key itself typed nothing
  }

  // A chosen item acts as the Edit menu's own.
  fw::testing::ClearPopUps();
  fw::testing::QueuePopUpChoice(U"EditSelectAll");
  QTest::keyClick(w->inputtext->edit(), Qt::Key_Menu);
  EXPECT_EQ(w->inputtext->edit()->textCursor().selectedText().size(), kEssay.size());
}

// With the caret scrolled out of view, the menu opens where the writer is
// looking: at the top left of the text in view, whichever way the caret
// went; a caret in view keeps the menu at its line.
TEST_F(WriterWindowTest, KeyboardMenuOpensInViewWhenTheCaretIsNot) {
  Text longText;
  for (int i = 0; i < 200; ++i) longText += U"Line " + fw::Str(static_cast<int64_t>(i)) + U" of a long essay.\n";
  w->inputtext->SetText(longText);
  QTextEdit* e = w->inputtext->edit();
  QScrollBar* bar = e->verticalScrollBar();
  const QPoint viewTopLeft = e->viewport()->mapToGlobal(QPoint(0, 0));

  const struct {
    const char* name;
    bool caretAtEnd;
    bool scrolledToEnd;
    bool inView;
  } kCases[] = {
      {"caret at the start, text scrolled to the end", false, true, false},
      {"caret at the end, text scrolled to the start", true, false, false},
      {"caret at the end, in view", true, true, true},
  };
  for (const auto& c : kCases) {
    for (const auto& [key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)},
                                    std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
      SCOPED_TRACE(std::string(c.name) + (key == Qt::Key_Menu ? ", Menu key" : ", Shift+F10"));
      fw::testing::ClearPopUps();
      FocusInputArea(w);
      QTextCursor caret = e->textCursor();
      caret.movePosition(c.caretAtEnd ? QTextCursor::End : QTextCursor::Start);
      e->setTextCursor(caret);
      bar->setValue(c.scrolledToEnd ? bar->maximum() : bar->minimum());
      QApplication::processEvents();
      ASSERT_GT(bar->maximum(), 0);
      ASSERT_EQ(e->viewport()->rect().intersects(e->cursorRect()), c.inView);

      // The platform asks for the keyboard's context menu before it sends
      // the Menu key itself.
      if (key == Qt::Key_Menu) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), viewTopLeft);
        QApplication::sendEvent(e, &request);
      }
      QTest::keyClick(e, key, mods);
      ASSERT_EQ(fw::testing::PoppedUpMenus(), std::vector<Text>{U"EditMenu"});
      EXPECT_EQ(fw::testing::PopUpPlaces()[0],
                c.inView ? e->viewport()->mapToGlobal(e->cursorRect().bottomLeft()) : viewTopLeft);
      // Opening the menu scrolls nothing.
      EXPECT_EQ(bar->value(), c.scrolledToEnd ? bar->maximum() : bar->minimum());
    }
  }
}

// ---- The selected tab names what stands in the input area's place ----

// Whatever shows a page, a check's answer or a report in the essay's place
// selects "Results", and whatever shows the essay "Original Text": the
// writer who looked at the essay during a run finds its result under
// "Results", and what they type goes into the area they see.
TEST_F(WriterWindowTest, TheSelectedTabNamesTheAreaShown) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("more.txt");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("More text.");
  }
  using T = WriterWindowTest;
  const struct {
    const char* name;
    std::function<void(T&)> act;  // from the essay, shown under "Original Text"
    int tab;                      // the tab selected afterwards
  } kCases[] = {
      {"full run", [](T& t) { t.OriginalTextClickedDuring(U"ProcessAllIssues", Ends::Timer1); }, 1},
      {"single-page run",
       [](T& t) { t.OriginalTextClickedDuring(U"AnalyzeProcessEverythingsinglepage", Ends::Timer1); }, 1},
      {"frequency report", [](T& t) { t.OriginalTextClickedDuring(U"AnalyzeQuilloraFrequenciesQF", Ends::Timer1); },
       1},
      {"paragraph group", [](T& t) { t.OriginalTextClickedDuring(U"CheckAllParagraphAnalyze", Ends::Timer4); }, 1},
      {"single check", [](T& t) { t.OriginalTextClickedDuring(U"AnalyzeSentenceLength", Ends::Timer3); }, 1},
      {"final report", [](T& t) { t.OriginalTextClickedDuring(U"AnalyzeFinalReportDraft", Ends::Timer2); }, 1},
      {"power-words report", [](T& t) { t.w->power_words->Push(); }, 1},
      {"openings and endings report", [](T& t) { t.w->PushButton7->Push(); }, 1},
      {"Options > Next after a run, from the essay",
       [](T& t) {
         ASSERT_TRUE(fw::ChooseMenuItem(U"ProcessAllIssues"));
         ASSERT_TRUE(t.RunUntilEnd(Ends::Timer1));
         t.ClickTab(0);
         ASSERT_TRUE(fw::ChooseMenuItem(U"nextbtn"));
       },
       1},
      {"Clear from the results",
       [](T& t) {
         t.ClickTab(1);
         ASSERT_TRUE(fw::ChooseMenuItem(U"cleartextbtn"));
       },
       0},
      {"Open from the results",
       [&](T& t) {
         t.ClickTab(1);
         fw::testing::QueueOpenFileResult({file});
         ASSERT_TRUE(fw::ChooseMenuItem(U"OpenFile"));
       },
       1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FocusInputArea(w);
    ClickTab(0);
    w->inputtext->SetText(kEssay);
    c.act(*this);
    if (FinalDraftWindow* review = FinalDraftWindow::Existing()) review->Close();
    Activate(w);
    fw::testing::ClearMessages();

    EXPECT_EQ(w->TabPanel1->Value(), c.tab);
    EXPECT_EQ(w->inputtext->widget()->isVisible(), c.tab == 0);
    EXPECT_EQ(w->outputtext->widget()->isVisible(), c.tab == 1);
    fw::TextArea* shown = c.tab == 0 ? w->inputtext : w->outputtext;
    fw::TextArea* other = c.tab == 0 ? w->outputtext : w->inputtext;
    ASSERT_EQ(Focus(), shown->edit());
    const Text before = shown->GetText(), otherBefore = other->GetText();
    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_Q);
    EXPECT_EQ(shown->GetText(), U"q" + before);
    EXPECT_EQ(other->GetText(), otherBefore);
  }
}

// ---- A click on a tab shows its page, selected or not ----

TEST_F(WriterWindowTest, AClickOnATabShowsItsPageAfterEveryKindOfRun) {
  // Each run is started from its menu item and waited for until its timer
  // has shown its end.
  const struct {
    const char* name;
    const char32_t* item;  // none for "no run"
    Ends ends;
    bool pageTurnedOnOriginalText;
  } kRuns[] = {
      {"no run", nullptr, Ends::Never, false},
      {"full run", U"ProcessAllIssues", Ends::Timer1, false},
      {"full run, then a page turned from the Original Text tab", U"ProcessAllIssues", Ends::Timer1, true},
      {"single page", U"AnalyzeProcessEverythingsinglepage", Ends::Timer1, false},
      {"frequencies", U"AnalyzeQuilloraFrequenciesQF", Ends::Timer1, false},
      {"sentence group", U"CheckAllSentenceAnalyze", Ends::Timer4, false},
      {"single check", U"AnalyzeSentenceLength", Ends::Timer3, false},
      {"final report", U"AnalyzeFinalReportDraft", Ends::Timer2, false},
  };
  for (const auto& r : kRuns) {
    for (const int tab : {0, 1}) {
      SCOPED_TRACE(std::string(r.name) + ", then a click on tab " + std::to_string(tab));
      FocusInputArea(w);
      w->inputtext->SetText(kEssay);
      if (r.item) fw::ChooseMenuItem(r.item);  // the final report's command answers false
      ASSERT_TRUE(RunUntilEnd(r.ends));
      if (FinalDraftWindow* review = FinalDraftWindow::Existing()) review->Close();
      if (r.pageTurnedOnOriginalText) {
        ClickTab(0);
        QTest::mouseClick(w->NextButton->widget(), Qt::LeftButton);
        // The page is shown in the input area's place, under "Results".
        ASSERT_EQ(w->TabPanel1->Value(), 1);
        ASSERT_TRUE(w->outputtext->widget()->isVisible());
      }
      fw::testing::ClearMessages();
      const Text shown = w->outputtext->GetText();
      // The first click finds the tab selected or not, the second selected.
      for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "second click" : "first click");
        ClickTab(tab);
        EXPECT_EQ(w->TabPanel1->Value(), tab);
        EXPECT_EQ(w->inputtext->widget()->isVisible(), tab == 0);
        EXPECT_EQ(w->outputtext->widget()->isVisible(), tab == 1);
        EXPECT_FALSE(w->rejectedoutput->Visible());
      }
      // Switching changes no text.
      EXPECT_EQ(w->inputtext->GetText(), kEssay);
      EXPECT_EQ(w->outputtext->GetText(), shown);
    }
  }
}

}  // namespace
