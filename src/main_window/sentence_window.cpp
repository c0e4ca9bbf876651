#include "main_window/sentence_window.h"

#include <cmath>

#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "core/window1.h"
#include "framework/dialogs.h"
#include "framework/errors.h"
#include "framework/scheduler.h"
#include "framework/text.h"

namespace {

SentenceWindow* g_dialog = nullptr;

constexpr int kWidth = 528;
constexpr int kHeight = 78;

}  // namespace

SentenceWindow* SentenceWindow::Instance() {
  if (g_dialog && g_dialog->IsClosed()) delete g_dialog;  // the destructor forgets it
  if (!g_dialog) {
    if (fw::OnWorker()) throw fw::ThreadAccessingUIException();
    g_dialog = new SentenceWindow;
    g_dialog->Show();  // designed visible
  }
  return g_dialog;
}

SentenceWindow* SentenceWindow::Existing() {
  return g_dialog && !g_dialog->IsClosed() ? g_dialog : nullptr;
}

SentenceWindow::SentenceWindow() {
  Layout();
  CreateControls();
  // It opens ready for the number: the field has the focus with its text
  // selected, so what the writer types replaces it and Enter confirms.
  numberField_->SetFocus();
  numberField_->lineEdit()->selectAll();
}

SentenceWindow::~SentenceWindow() {
  if (g_dialog == this) g_dialog = nullptr;
}

void SentenceWindow::Layout() {
  QMainWindow* win = qwindow();
  win->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  SetTitle(U"Enter Number of Sentences");
  content()->setProperty("fw_root", true);
  win->setMinimumSize(64, 64);
  win->setMaximumSize(32000, 32000);
  SetSize(kWidth, kHeight);
  // Centred on the main screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    win->move(area.x() + (area.width() - kWidth) / 2, area.y() + (area.height() - kHeight) / 2);
  }
}

void SentenceWindow::CreateControls() { _CreateControls0(); }

void SentenceWindow::_CreateControls0() {
  button1_ = new fw::PushButton(content());
  button1_->widget()->setObjectName("Button1");
  button1_->SetGeometry(224, 38, 80, 20);
  button1_->SetCaption(U"OK");
  button1_->SetDefault(true);
  button1_->Action = [this] { Button1_Pressed(); };

  numberField_ = new fw::TextField(content());
  numberField_->widget()->setObjectName("NumberField");
  numberField_->lineEdit()->setStyleSheet("QLineEdit { background: #FFFFFF; color: #000000; }");
  numberField_->SetGeometry(224, 11, 80, 22);
  // Opens with the number in force, so that OK alone keeps it.
  numberField_->SetText(fw::Str(Window1::customNoSent));
  // Return in the field presses the default button.
  QObject::connect(numberField_->lineEdit(), &QLineEdit::returnPressed, numberField_->lineEdit(),
                   [this] { button1_->Push(); });

  // The button comes first in the tab order, the field second.
  QWidget::setTabOrder(button1_->widget(), numberField_->widget());
}

void SentenceWindow::Button1_Pressed() {
  const fw::Text entry = NumberField()->GetText();
  const double value = entry.empty() ? 0.0 : fw::Val(entry);
  if (!entry.empty() && fw::IsNumeric(entry) && std::isfinite(value)) {
    // Truncated toward zero; a value beyond the integer's range saturates.
    Window1::customNoSent = fw::ToInt64(value);
    fw::MsgBox(U"The value of the variable is now: " + fw::Str(Window1::customNoSent));
  } else {
    fw::MsgBox(U"Please enter a valid value.");
  }
  // The writer may have closed the dialog while the message was open.
  if (SentenceWindow* open = Existing()) open->Close();
}
