// The window as it opens: its design properties and every control's place,
// text and state.
#include <QFont>
#include <QMainWindow>
#include <QWidget>

#include "framework/errors.h"
#include "main_window_fixture.h"

namespace {

using fw::Text;

// Beyond the design size and limits, checks that the window shares the application's menu bar and
// that its run state starts empty.
TEST_F(MainWindowTest, OpensUnderItsTitleAtItsSize) {
  EXPECT_EQ(w->Title(), U"Quillora V23.3");
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Width(), 1258);
  EXPECT_EQ(w->Height(), 620);
  EXPECT_EQ(w->content()->width(), 1258);
  EXPECT_EQ(w->content()->height(), 620);
  EXPECT_EQ(w->qwindow()->minimumSize(), QSize(64, 64));
  EXPECT_EQ(w->qwindow()->maximumSize(), QSize(32000, 32000));
  // The application's one menu bar.
  EXPECT_EQ(w->GetMenuBar(), TestMenuBar().get());

  // An empty results list at index 0 is the "no pages" state that the paging tests rely on.
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(w->resultsIndex, 0);
  EXPECT_EQ(w->currentAlgortihm, U"");
  EXPECT_EQ(w->hopethisworks, U"");
  EXPECT_EQ(w->thecleaneduptext, U"");
}

// A second Instance call returns the open window. A single child named "inputtext" shows that the
// controls were not built a second time.
TEST_F(MainWindowTest, AccessorReturnsTheOpenWindow) {
  Window1* again = Window1::Instance();
  EXPECT_EQ(again, w);
  EXPECT_EQ(Window1::Existing(), w);
  // Nothing was built a second time.
  EXPECT_EQ(w->content()->findChildren<QWidget*>("inputtext").size(), 1);
}

// Picks the text a control shows by its concrete type: the text of text areas and labels, the
// caption of buttons, checkboxes and group boxes. Any other control yields an empty text, which is
// why the rows for the tab panel and the canvases expect U"".
Text TextOf(fw::Control* c) {
  if (auto* a = dynamic_cast<fw::TextArea*>(c)) return a->GetText();
  if (auto* b = dynamic_cast<fw::PushButton*>(c)) return b->Caption();
  if (auto* l = dynamic_cast<fw::Label*>(c)) return l->GetText();
  if (auto* x = dynamic_cast<fw::CheckBox*>(c)) return x->Caption();
  if (auto* g = dynamic_cast<fw::GroupBox*>(c)) return g->Caption();
  return U"";
}

// Expected place, size, shown text, visibility, enabled state and font of one control. get reaches
// the control on a given window.
struct ControlRow {
  const char* name;
  fw::Control* (*get)(Window1&);
  int left, top, width, height;
  Text text;
  bool visible, enabled;
  bool consolas;  // asks for "Consolas"; otherwise the system font
};

// Makes a captureless lambda, which converts to the plain function pointer in ControlRow, so the
// table can be a constant array.
#define CTRL(n) [](Window1& x) -> fw::Control* { return x.n; }

// Hidden controls sit above the window (negative tops) or at left 1250 or beyond. Previous and
// Next start disabled. inputtext and Canvas2 share one rectangle.
const ControlRow kControls[] = {
    {"TabPanel1", CTRL(TabPanel1), 46, 75, 1167, 525, U"", true, true, false},
    {"Canvas2", CTRL(Canvas2), 46, 105, 1165, 495, U"", true, true, false},
    {"inputtext", CTRL(inputtext), 46, 105, 1165, 495, U"", true, true, true},
    {"outputtext", CTRL(outputtext), 48, -101, 210, 53,
     U"The analysis of your text will appear here.", false, true, true},
    {"ShowFile", CTRL(ShowFile), 412, -81, 125, 33, U"asc", false, true, true},
    {"OpenMyFile", CTRL(OpenMyFile), 270, -81, 125, 46, U"Open a File", false, true, true},
    {"ClearInputText", CTRL(ClearInputText), 61, -199, 205, 26, U"Clear the Text", false, true, true},
    {"clearoutputtext", CTRL(clearoutputtext), 270, -49, 144, 22, U"Clear the Output", false, true,
     true},
    {"AnalyzeText", CTRL(AnalyzeText), 1250, 51, 383, 343, U"Analyze Paper", false, true, true},
    {"PushButton7", CTRL(PushButton7), 1270, 538, 176, 22, U"Over view the Paper", true, true, true},
    {"AutoUpdate", CTRL(AutoUpdate), 1575, 122, 57, 20, U"Auto", true, true, true},
    {"PushButton4", CTRL(PushButton4), 1480, 377, 128, 22, U"Dropped Quotations", false, true, true},
    {"PushButton8", CTRL(PushButton8), 1531, 258, 109, 65, U"Basic Model - all paragraphs", false,
     true, true},
    {"PushButton1", CTRL(PushButton1), 426, -49, 80, 22, U"OK", false, true, true},
    {"showinput", CTRL(showinput), 61, -169, 205, 26, U"Show the Original Text", false, true, true},
    {"showoutput", CTRL(showoutput), 61, -139, 205, 26, U"Show the Results", false, true, true},
    {"alltheoutputs", CTRL(alltheoutputs), 763, -127, 168, 100, U"", false, true, true},
    // Set with two carriage returns, which the area keeps as two line breaks.
    {"rejectedoutput", CTRL(rejectedoutput), 549, -81, 210, 53,
     U"The errors detected by the program that you rejected.\n\n", false, true, true},
    {"showRejected", CTRL(showRejected), 928, -76, 191, 22, U"Rejection Pile", false, true, false},
    {"power_words", CTRL(power_words), 1457, 448, 176, 21, U"Power Words", false, true, true},
    {"PushButton2", CTRL(PushButton2), 412, -119, 434, 26,
     U"Just Process Everything! (Include explanations in the output)", false, true, true},
    {"AllNoexplanations", CTRL(AllNoexplanations), 375, -150, 478, 26,
     U"Just Process Everything! (Don't include the explanations in the output)", false, true, true},
    {"Canvas1", CTRL(Canvas1), 48, 29, 307, 34, U"", true, true, false},
    {"PreviousBtn", CTRL(PreviousBtn), 943, 50, 80, 20, U"Previous", true, false, false},
    {"marker", CTRL(marker), 1048, 51, 84, 19, U"", true, true, false},
    {"NextButton", CTRL(NextButton), 1135, 51, 80, 20, U"Next", true, false, false},
    {"ProcessingText", CTRL(ProcessingText), 459, 52, 340, 22, U"", false, true, false},
};

TEST_F(MainWindowTest, EveryControlAtItsPlaceWithItsTextAndState) {
  for (const ControlRow& r : kControls) {
    // Names the row in any failure inside this iteration.
    SCOPED_TRACE(r.name);
    fw::Control* c = r.get(*w);
    // ASSERT ends the test here, since every later check dereferences c.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Left(), r.left);
    EXPECT_EQ(c->Top(), r.top);
    EXPECT_EQ(c->Width(), r.width);
    EXPECT_EQ(c->Height(), r.height);
    EXPECT_EQ(TextOf(c), r.text);
    EXPECT_EQ(c->Visible(), r.visible);
    EXPECT_EQ(c->Enabled(), r.enabled);
    // Takes the first entry of the font's family list, or family() when that list is empty. The
    // failure message prints the actual family.
    const QString family = c->widget()->font().families().value(0, c->widget()->font().family());
    EXPECT_EQ(family == "Consolas", r.consolas) << family.toStdString();
    // Every text area checks spelling.
    if (auto* a = dynamic_cast<fw::TextArea*>(c)) EXPECT_TRUE(a->SpellChecking());
  }
}

// Each listed button must end at or above the top edge (Top + Height ≤ 0) or start at left 1250 or
// more. OpenMyFile: -81 + 46 = -35. PushButton7: left 1270.
TEST_F(MainWindowTest, HiddenButtonsLieOutsideTheWindow) {
  fw::PushButton* hidden[] = {w->ShowFile,    w->OpenMyFile,  w->ClearInputText, w->clearoutputtext,
                              w->PushButton4, w->PushButton8, w->PushButton1,    w->showinput,
                              w->showoutput,  w->showRejected, w->power_words,   w->PushButton2,
                              w->AllNoexplanations, w->PushButton7};
  for (fw::PushButton* b : hidden) {
    SCOPED_TRACE(b->widget()->objectName().toStdString());
    EXPECT_TRUE(b->Top() + b->Height() <= 0 || b->Left() >= 1250);
    // Hidden by its own flag or by its hidden group box.
    EXPECT_FALSE(b->widget()->isVisible());
  }
}

// Canvas2 comes after inputtext among the page's children, so Qt stacks it above the input area.
TEST_F(MainWindowTest, TabPanelStartsOnOriginalText) {
  EXPECT_EQ(w->TabPanel1->PageCount(), 2);
  EXPECT_EQ(w->TabPanel1->Caption(0), U"Original Text");
  EXPECT_EQ(w->TabPanel1->Caption(1), U"Results");
  EXPECT_EQ(w->TabPanel1->Value(), 0);
  EXPECT_TRUE(w->AutoUpdate->Value());
  // The placeholder lies in front of the input area.
  QWidget* page = w->TabPanel1->Page(0);
  EXPECT_GT(page->children().indexOf(w->Canvas2->widget()),
            page->children().indexOf(w->inputtext->widget()));
  EXPECT_FALSE(w->Canvas1->widget()->hasFocus());
  EXPECT_TRUE(w->Canvas1->Transparent());
  EXPECT_FALSE(w->Canvas2->Transparent());
}

// Each timer keeps its period, is Off yet enabled, and has an Action. Each thread is idle with a
// Run set.
TEST_F(MainWindowTest, TimersAreOffAndThreadsIdle) {
  struct {
    fw::Timer* timer;
    int64_t period;
  } timers[] = {{&w->Timer1, 1000}, {&w->Timer2, 1000}, {&w->Timer3, 7000}, {&w->Timer4, 1000}};
  for (auto& t : timers) {
    EXPECT_EQ(t.timer->Period(), t.period);
    EXPECT_EQ(t.timer->GetMode(), fw::Timer::Mode::Off);
    EXPECT_TRUE(t.timer->Enabled());
    EXPECT_TRUE(static_cast<bool>(t.timer->Action));
  }
  fw::Thread* threads[] = {&w->ProgressThread,         &w->FinalDraftThread,
                           &w->SingleMethodThread,     &w->ParagraphAnalyzeThread,
                           &w->SentenceAnalyzeThread,  &w->WordingAnalyzeThread,
                           &w->ReferenceAnalyzeThread, &w->TextualAnalyzeThread,
                           &w->QFThread};
  for (fw::Thread* t : threads) {
    EXPECT_FALSE(t->IsRunning());
    EXPECT_TRUE(static_cast<bool>(t->Run));
  }
  // Nothing fires until a command sets a mode.
  fw::testing::Advance(30000);
  EXPECT_EQ(w->ProcessingText->GetText(), U"");
  EXPECT_EQ(fw::testing::RunningThreadCount(), 0);
}

}  // namespace

namespace {

// Deletes the window and asks for it from a worker thread. Instance must throw
// ThreadAccessingUIException there and build nothing.
TEST_F(MainWindowTest, NoWindowIsBuiltOnAWorkerThread) {
  delete Window1::Existing();
  bool refused = false;
  fw::Thread worker;
  worker.Run = [&] {
    try {
      Window1::Instance();
    } catch (const fw::ThreadAccessingUIException&) {
      refused = true;
    }
  };
  worker.Start();
  // Runs the worker to its end before refused, captured by reference, is read.
  fw::testing::RunUntilIdle();
  EXPECT_TRUE(refused);
  EXPECT_EQ(Window1::Existing(), nullptr);
  // On the main thread the window is built again.
  w = Window1::Instance();
  EXPECT_NE(w, nullptr);
  EXPECT_EQ(Window1::Existing(), w);
}

}  // namespace
