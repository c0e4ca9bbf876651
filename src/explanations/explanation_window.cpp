#include "explanations/explanation_window.h"


#include <QMainWindow>
#include <QObject>
#include <QTextEdit>
#include <QWidget>

#include "framework/errors.h"

namespace {

ExplanationWindow* g_window = nullptr;

// Design of the window and of its text area.
constexpr int kWidth = 304, kHeight = 298;
constexpr int kAreaLeft = 28, kAreaTop = 31, kAreaWidth = 256, kAreaHeight = 247;


}  // namespace

ExplanationWindow* ExplanationWindow::Instance() {
  if (g_window && g_window->IsClosed()) {
    delete g_window;  // the destructor forgets it
  }
  if (!g_window) {
    g_window = new ExplanationWindow;
    g_window->Show();  // visible from its creation
  }
  return g_window;
}

ExplanationWindow* ExplanationWindow::Existing() {
  return g_window && !g_window->IsClosed() ? g_window : nullptr;
}

ExplanationWindow::ExplanationWindow() {
  Layout();
  CreateControls();
}

ExplanationWindow::~ExplanationWindow() {
  if (g_window == this) g_window = nullptr;
  // The widget goes with the Qt window; its signals must not reach the
  // wrapper once that is gone.
  if (textArea1_) QObject::disconnect(textArea1_->edit(), nullptr, nullptr, nullptr);
}

void ExplanationWindow::Layout() {
  SetSize(kWidth, kHeight);
  qwindow()->setMinimumSize(64, 64);
  qwindow()->setMaximumSize(32000, 32000);
  SetTitle(U"Explanations");
  // Designed with the menu bar visible: the application's menus and their
  // shortcuts work from this window too.
  ShowAppMenuBar();
}

void ExplanationWindow::CreateControls() { _CreateControls0(); }

void ExplanationWindow::_CreateControls0() {
  textArea1_ = std::make_unique<fw::TextArea>(content());
  textArea1_->widget()->setObjectName("TextArea1");
  // Looked up again by its name, as every later use does.
  fw::TextArea* a = TextArea1();
  a->SetGeometry(kAreaLeft, kAreaTop, kAreaWidth, kAreaHeight);
  a->SetLocks(true, true, true, true);
  a->SetReadOnly(true);
  a->SetSpellChecking(true);
  a->SetText(U"Use the 'Explanations' tab on the menu to see information on any writing issue." +
             fw::Chr(13));
}

fw::TextArea* ExplanationWindow::TextArea1() const {
  if (!textArea1_ || textArea1_->widget()->objectName() != QLatin1String("TextArea1"))
    throw fw::NilObjectException();
  return textArea1_.get();
}
