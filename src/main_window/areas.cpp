// The input and output areas: switching between them with the tab panel and
// the hidden show buttons, the "Paste Text Here" placeholder, and the hidden
// buttons that nothing presses.
#include <QApplication>
#include <QWidget>

#include <initializer_list>

#include "core/window1.h"
#include "framework/canvas.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/errors.h"
#include "framework/text.h"
#include "main_window/fonts.h"

namespace {

// Presses a button of the window; a missing one is the framework's error.
void Press(fw::PushButton* b) {
  if (!b) throw fw::NilObjectException();
  b->Push();
}

// Gives an area the input area's place, in the order left, top, height,
// width.
void CoverInput(fw::TextArea* area, const fw::TextArea* input) {
  area->SetLeft(input->Left());
  area->SetTop(input->Top());
  area->SetHeight(input->Height());
  area->SetWidth(input->Width());
}

}  // namespace

// Qt hands the focus of a control that is hidden to the next control in the
// tab order, which from the areas is the status line; while the window is
// inactive it hands nothing on, and gives the next control the focus when
// the writer comes back. Keys typed during a single check's pause, or after
// a click back into the window, would land there or in the tab bar. The
// focus of a hidden area belongs to the area shown in its place instead;
// while none is shown (a run hides the output area until its end), it rests
// on the window's content, which takes no keys, until the next switch of the
// areas gives it to the area it shows. The window's own focus widget is
// kept whether or not the window is active, so both cases go the same way.
void Window1::WatchAreaFocus() {
  // The areas outlive this object while the window is taken down: their
  // watchers act for the open window only.
  for (fw::TextArea* a : {inputtext, outputtext, rejectedoutput}) {
    if (!a) continue;
    a->Hidden = [this, a] {
      QWidget* hidden = a->widget();
      if (Existing() != this || hidden->window()->focusWidget() != hidden) return;
      areaFocusOwed_ = true;
      FocusShownArea();
      if (areaFocusOwed_) content()->setFocus(Qt::OtherFocusReason);
    };
  }
  // The writer who puts the focus on a control of the window while it is
  // owed (the status line, say) keeps it there.
  QObject::connect(qApp, &QApplication::focusChanged, content(), [this](QWidget*, QWidget* now) {
    if (Existing() != this) return;
    if (areaFocusOwed_ && now && now->window() == content()->window() && now->focusPolicy() != Qt::NoFocus)
      areaFocusOwed_ = false;
  });
}

void Window1::FocusShownArea() {
  if (!areaFocusOwed_) return;
  for (fw::TextArea* a : {inputtext, outputtext, rejectedoutput}) {
    if (a && a->widget()->isVisible()) {
      areaFocusOwed_ = false;
      a->SetFocus();
      return;
    }
  }
}

// Sets the areas' visibilities in the order given, then selects the tab that
// names what stands in the input area's place: "Original Text" the essay,
// "Results" anything else. The areas are switched by then, so the tab is
// selected without running the tab-change handler again.
void Window1::SwitchAreas(std::initializer_list<AreaVisibility> steps) {
  if (!TabPanel1 || !inputtext) throw fw::NilObjectException();
  for (const AreaVisibility& step : steps) step.area->SetVisible(step.visible);
  TabPanel1->SetValueQuietly(inputtext->Visible() ? 0 : 1);
  FocusShownArea();
}

void Window1::TabPanel1_Change() {
  if (!TabPanel1) throw fw::NilObjectException();
  const int page = TabPanel1->Value();
  if (page == 0) {
    Press(showinput);
  } else if (page == 1) {
    Press(showoutput);
  }
}

void Window1::showinput_Action() {
  if (!inputtext || !outputtext || !rejectedoutput) throw fw::NilObjectException();
  SwitchAreas({{outputtext, false}, {inputtext, true}, {rejectedoutput, false}});
}

void Window1::showoutput_Action() {
  if (!inputtext || !outputtext || !rejectedoutput) throw fw::NilObjectException();
  CoverInput(outputtext, inputtext);
  SwitchAreas({{outputtext, true}, {rejectedoutput, false}, {inputtext, false}});
}

void Window1::showRejected_Action() {
  if (!inputtext || !outputtext || !rejectedoutput) throw fw::NilObjectException();
  CoverInput(rejectedoutput, inputtext);
  SwitchAreas({{rejectedoutput, true}, {outputtext, false}, {inputtext, false}});
}

void Window1::Canvas2_Paint(fw::Graphics& g) {
  const double w = Canvas2 ? Canvas2->Width() : 0;
  const double h = Canvas2 ? Canvas2->Height() : 0;
  g.SetDrawingColor(0xF7F7F7);
  g.FillRoundRectangle(0, 0, w, h, 15, 15);
  g.SetDrawingColor(0xFF0000);
  g.SetPenWidth(0.75);
  g.DrawRectangle(0, 0, w, h);
  g.SetFontName(U"Consolas");
  g.SetFontSize(25);
  mainwindow::FitCanvasFont(g, 25);
  g.DrawText(U"Paste Text Here", w / 2 - 130, h / 2);
}

bool Window1::Canvas2_MouseDown(int x, int y) {
  if (!Canvas2) throw fw::NilObjectException();
  Canvas2->SetVisible(false);
  // The writer clicked to start typing: the input area behind takes the keys.
  if (inputtext) inputtext->SetFocus();
  return false;
}

void Window1::inputtext_TextChange() {
  if (!inputtext || !Canvas2) throw fw::NilObjectException();
  Canvas2->SetVisible(inputtext->GetText().empty());
}

// ---- Hidden buttons that nothing presses ----

void Window1::ShowFile_Action() {
  if (!inputtext) throw fw::NilObjectException();
  fw::MsgBox(fw::Str(fw::Asc(inputtext->GetText())));
}

void Window1::PushButton4_Action() { fw::MsgBox(cleanthetext()); }

void Window1::PushButton1_Action() {
  const fw::Text prepared = cleanthetext();
  if (!outputtext) throw fw::NilObjectException();
  outputtext->SetText(prepared + fw::EndOfLine + U"I went there");
  goresults();
}

void Window1::PushButton8_Action() {}

void Window1::PushButton2_Action() {}
