// Building the main window: its accessor, the window's design properties and
// its forty controls with their places, captions, states and events.
#include <QCheckBox>
#include <QFont>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QPalette>
#include <QTextEdit>
#include <QWidget>

#include "core/window1.h"
#include "framework/canvas.h"
#include "framework/controls.h"
#include "framework/errors.h"
#include "framework/menus.h"
#include "framework/scheduler.h"
#include "main_window/fonts.h"

namespace {

constexpr int kDesignWidth = 1258;
constexpr int kDesignHeight = 620;

// Properties every text area shares beyond the framework's own (editable,
// black on white, a vertical scroll bar, Tab moves the focus, lines wrap);
// all but the status line have a border and the "Consolas" font.
void SetUpTextArea(fw::TextArea* a, const char* name, bool statusLine) {
  QTextEdit* e = a->edit();
  e->setObjectName(name);
  e->setAlignment(Qt::AlignLeft);
  a->SetSpellChecking(true);
  if (statusLine) {
    // Borderless and transparent: it reads as a line of status text, which
    // never wraps and never scrolls.
    e->setFrameStyle(QFrame::NoFrame);
    e->setAttribute(Qt::WA_TranslucentBackground);
    e->viewport()->setAutoFillBackground(false);
    QPalette p = e->palette();
    p.setBrush(QPalette::Base, Qt::transparent);
    e->setPalette(p);
    e->setLineWrapMode(QTextEdit::NoWrap);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else {
    mainwindow::UseConsolas(a);
  }
}

// The widest text the status line shows: "Processing ", the longest display
// name of an analyzer and " Please Wait...".
constexpr const char* kLongestStatus =
    "Processing Problematic Reference Positioning Please Wait...";

// The status line keeps the system font, at the largest size (the platform's
// default at most, in steps of half a point) at which the longest status
// text fits its one line, so that every status is read whole.
void FitStatusLine(fw::TextArea* status) {
  QTextEdit* e = status->edit();
  const qreal margin = e->document()->documentMargin();
  const qreal width = status->Width() - 2 * margin - 1;  // the caret's pixel at the end
  const qreal height = status->Height() - 2 * margin;
  QFont f = e->font();
  for (qreal points = f.pointSizeF(); points > 1; points -= 0.5) {
    f.setPointSizeF(points);
    const QFontMetricsF m(f);
    if (m.horizontalAdvance(QString::fromLatin1(kLongestStatus)) <= width && m.height() <= height)
      break;
  }
  e->setFont(f);
}

fw::PushButton* Button(QWidget* parent, const char* name, int left, int top, int width,
                       int height, const fw::Text& caption, bool hidden, bool consolas) {
  auto* b = new fw::PushButton(parent);
  b->widget()->setObjectName(name);
  b->SetGeometry(left, top, width, height);
  b->SetCaption(caption);
  if (consolas) mainwindow::UseConsolas(b);
  // Hidden buttons are the window's internal commands.
  if (hidden) {
    b->SetDefault(true);
    b->SetVisible(false);
  }
  return b;
}

fw::TextArea* Area(QWidget* parent, const char* name, int left, int top, int width, int height,
                   const fw::Text& text, bool visible, bool statusLine = false) {
  auto* a = new fw::TextArea(parent);
  SetUpTextArea(a, name, statusLine);
  a->SetGeometry(left, top, width, height);
  a->SetText(text);
  a->SetVisible(visible);
  return a;
}

void SetUpThread(fw::Thread& t, std::function<void()> run) { t.Run = std::move(run); }

void SetUpTimer(fw::Timer& t, int64_t periodMs, std::function<void()> action) {
  t.Action = std::move(action);
  t.SetPeriod(periodMs);
  t.SetMode(fw::Timer::Mode::Off);
  t.SetEnabled(true);
}

}  // namespace

Window1* Window1::Instance() {
  if (open_ && !open_->IsClosed()) return open_;
  // Building a window is user-interface work: the main thread's alone.
  if (fw::OnWorker()) throw fw::ThreadAccessingUIException();
  try {
    new Window1;  // registers itself as the open window while it is built
  } catch (...) {
    open_ = nullptr;
    throw;
  }
  return open_;
}

Window1::Window1() {
  open_ = this;
  Layout();
  CreateControls();
  AddMenuHandlers();
  Show();  // the window is designed visible
}

void Window1::Layout() {
  QMainWindow* win = qwindow();
  // The one menu bar: the object the application installed as its own at
  // start-up (the application keeps it for the whole run).
  if (fw::MenuBar* bar = fw::AppMenuBar()) {
    SetMenuBar(std::shared_ptr<fw::MenuBar>(std::shared_ptr<void>(), bar));
  }
  win->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  SetTitle(U"Quillora V23.3");
  win->setMinimumSize(64, 64);
  win->setMaximumSize(32000, 32000);
  // The content area, below the menu bar.
  SetSize(kDesignWidth, kDesignHeight);
}

void Window1::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  WatchAreaFocus();
}

void Window1::_CreateControls0() {
  QWidget* c = content();
  const bool hidden = true;

  TabPanel1 = new fw::TabPanel(c, {U"Original Text", U"Results"});
  TabPanel1->widget()->setObjectName("TabPanel1");
  TabPanel1->SetGeometry(46, 75, 1167, 525);
  // The panel and the areas in its place grow and shrink with the window,
  // keeping their distances to all four edges: every line stays in reach.
  TabPanel1->SetLocks(true, true, true, true);
  TabPanel1->Change = [this] { TabPanel1_Change(); };
  QWidget* page1 = TabPanel1->Page(0);

  Canvas2 = new fw::Canvas(page1);
  Canvas2->widget()->setObjectName("Canvas2");
  Canvas2->SetGeometry(46, 105, 1165, 495);
  Canvas2->SetLocks(true, true, true, true);
  Canvas2->SetTransparent(false);
  Canvas2->widget()->setFocusPolicy(Qt::NoFocus);
  Canvas2->MouseDown = [this](int x, int y) { return Canvas2_MouseDown(x, y); };
  Canvas2->Paint = [this](fw::Graphics& g) { Canvas2_Paint(g); };

  inputtext = Area(page1, "inputtext", 46, 105, 1165, 495, U"", true);
  inputtext->SetLocks(true, true, true, true);
  inputtext->TextChange = [this] { inputtext_TextChange(); };
  inputtext->MouseDown = [this](int x, int y) { return inputtext_MouseDown(x, y); };
  inputtext->MenuKey = [this] { inputtext_MenuKey(); };
  // Clearing the text and opening files can be undone like typing.
  inputtext->SetUndoableSets(true);
  // Its context menu is the copy of the Edit menu that the mouse-down
  // handler pops up; the text area's own menu must not follow it.
  inputtext->edit()->setContextMenuPolicy(Qt::PreventContextMenu);
  // The placeholder lies in front of the input area.
  Canvas2->widget()->raise();

  outputtext = Area(c, "outputtext", 48, -101, 210, 53,
                    U"The analysis of your text will appear here.", false);
  // Laid over the input area, it keeps the input area's distances to the
  // edges, so that it stays in that place at every later size.
  outputtext->SetLocks(true, true, true, true);

  ShowFile = Button(c, "ShowFile", 412, -81, 125, 33, U"asc", hidden, true);
  ShowFile->Action = [this] { ShowFile_Action(); };
  OpenMyFile = Button(c, "OpenMyFile", 270, -81, 125, 46, U"Open a File", hidden, true);
  OpenMyFile->Action = [this] { OpenMyFile_Action(); };
  ClearInputText = Button(c, "ClearInputText", 61, -199, 205, 26, U"Clear the Text", hidden, true);
  ClearInputText->Action = [this] { ClearInputText_Action(); };
  clearoutputtext =
      Button(c, "clearoutputtext", 270, -49, 144, 22, U"Clear the Output", hidden, true);
  clearoutputtext->Action = [this] { clearoutputtext_Action(); };

  AnalyzeText = new fw::GroupBox(c);
  AnalyzeText->widget()->setObjectName("AnalyzeText");
  AnalyzeText->SetGeometry(1250, 51, 383, 343);
  AnalyzeText->SetCaption(U"Analyze Paper");
  mainwindow::UseConsolas(AnalyzeText);
  AnalyzeText->SetVisible(false);
  QWidget* group = AnalyzeText->content();

  // Shown inside the hidden group box, so never seen.
  PushButton7 = Button(group, "PushButton7", 1270, 538, 176, 22, U"Over view the Paper", false, true);
  PushButton7->SetDefault(true);
  PushButton7->Action = [this] { PushButton7_Action(); };

  AutoUpdate = new fw::CheckBox(group);
  AutoUpdate->widget()->setObjectName("AutoUpdate");
  AutoUpdate->SetGeometry(1575, 122, 57, 20);
  AutoUpdate->SetCaption(U"Auto");
  AutoUpdate->SetValue(true);
  mainwindow::UseConsolas(AutoUpdate);

  PushButton4 = Button(group, "PushButton4", 1480, 377, 128, 22, U"Dropped Quotations", hidden, true);
  PushButton4->Action = [this] { PushButton4_Action(); };
  PushButton8 =
      Button(group, "PushButton8", 1531, 258, 109, 65, U"Basic Model - all paragraphs", hidden, true);
  PushButton8->Action = [this] { PushButton8_Action(); };

  PushButton1 = Button(c, "PushButton1", 426, -49, 80, 22, U"OK", hidden, true);
  PushButton1->Action = [this] { PushButton1_Action(); };
  showinput = Button(c, "showinput", 61, -169, 205, 26, U"Show the Original Text", hidden, true);
  showinput->Action = [this] { showinput_Action(); };
  showoutput = Button(c, "showoutput", 61, -139, 205, 26, U"Show the Results", hidden, true);
  showoutput->Action = [this] { showoutput_Action(); };

  alltheoutputs = Area(c, "alltheoutputs", 763, -127, 168, 100, U"", false);
  rejectedoutput = Area(c, "rejectedoutput", 549, -81, 210, 53,
                        U"The errors detected by the program that you rejected.\r\r", false);
  rejectedoutput->SetLocks(true, true, true, true);

  showRejected = Button(c, "showRejected", 928, -76, 191, 22, U"Rejection Pile", hidden, false);
  showRejected->Action = [this] { showRejected_Action(); };
  power_words = Button(c, "power_words", 1457, 448, 176, 21, U"Power Words", hidden, true);
  power_words->Action = [this] { power_words_Action(); };
  PushButton2 = Button(c, "PushButton2", 412, -119, 434, 26,
                       U"Just Process Everything! (Include explanations in the output)", hidden, true);
  PushButton2->Action = [this] { PushButton2_Action(); };
  AllNoexplanations =
      Button(c, "AllNoexplanations", 375, -150, 478, 26,
             U"Just Process Everything! (Don't include the explanations in the output)", hidden, true);
  AllNoexplanations->Action = [this] { AllNoexplanations_Action(); };

  Canvas1 = new fw::Canvas(c);
  Canvas1->widget()->setObjectName("Canvas1");
  Canvas1->SetGeometry(48, 29, 307, 34);
  Canvas1->SetTransparent(true);
  Canvas1->widget()->setFocusPolicy(Qt::NoFocus);
  Canvas1->Paint = [this](fw::Graphics& g) { Canvas1_Paint(g); };
  Canvas1->MouseDown = [this](int x, int y) { return Canvas1_MouseDown(x, y); };

  PreviousBtn = Button(c, "PreviousBtn", 943, 50, 80, 20, U"Previous", false, false);
  PreviousBtn->SetEnabled(false);
  PreviousBtn->Action = [this] { PreviousBtn_Action(); };

  marker = new fw::Label(c);
  marker->widget()->setObjectName("marker");
  marker->SetGeometry(1048, 51, 84, 19);
  marker->SetText(U"");
  marker->SetAlignment(fw::Alignment::Left);
  marker->SetTextColor(0x000000);

  NextButton = Button(c, "NextButton", 1135, 51, 80, 20, U"Next", false, false);
  NextButton->SetEnabled(false);
  NextButton->Action = [this] { NextButton_Action(); };

  SetUpThread(ProgressThread, [this] { ProgressThread_Run(); });
  SetUpTimer(Timer1, 1000, [this] { Timer1_Action(); });

  ProcessingText = Area(c, "ProcessingText", 459, 52, 340, 22, U"", false, true);
  FitStatusLine(ProcessingText);

  SetUpThread(FinalDraftThread, [this] { FinalDraftThread_Run(); });
}

void Window1::_CreateControls1() {
  SetUpTimer(Timer2, 1000, [this] { Timer2_Action(); });
  SetUpTimer(Timer3, 7000, [this] { Timer3_Action(); });
  SetUpThread(SingleMethodThread, [this] { SingleMethodThread_Run(); });
  SetUpThread(ParagraphAnalyzeThread, [this] { ParagraphAnalyzeThread_Run(); });
  SetUpThread(SentenceAnalyzeThread, [this] { SentenceAnalyzeThread_Run(); });
  SetUpThread(WordingAnalyzeThread, [this] { WordingAnalyzeThread_Run(); });
  SetUpThread(ReferenceAnalyzeThread, [this] { ReferenceAnalyzeThread_Run(); });
  SetUpThread(TextualAnalyzeThread, [this] { TextualAnalyzeThread_Run(); });
  SetUpTimer(Timer4, 1000, [this] { Timer4_Action(); });
  SetUpThread(QFThread, [this] { QFThread_Run(); });
}
