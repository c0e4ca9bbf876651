#include "framework/window.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QObject>

#include "framework/scheduler.h"

namespace fw {

// Forwards the Qt close event to the window's Event_Close.
class WindowCloseFilter : public QObject {
 public:
  explicit WindowCloseFilter(Window* w) : QObject(w->qwindow()), w_(w) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Close) w_->HandleClosed();
    return false;
  }

 private:
  Window* w_;
};

Window::Window() : win_(new QMainWindow), content_(new QWidget) {
  win_->setCentralWidget(content_);
  win_->installEventFilter(new WindowCloseFilter(this));
}

Window::~Window() {
  win_->removeEventFilter(win_);
  delete win_;
}

Text Window::Title() const { return FromQ(win_->windowTitle()); }
void Window::SetTitle(const Text& t) { win_->setWindowTitle(ToQ(t)); }
int Window::Left() const { return win_->x(); }
int Window::Top() const { return win_->y(); }
int Window::Width() const { return win_->width(); }
int Window::Height() const { return win_->height(); }
void Window::SetLeft(int v) { win_->move(v, win_->y()); }
void Window::SetTop(int v) { win_->move(win_->x(), v); }
void Window::SetSize(int width, int height) { win_->resize(width, height); }
bool Window::Visible() const { return win_->isVisible(); }
void Window::Show() {
  win_->show();
  win_->raise();
  win_->activateWindow();
}
void Window::Hide() { win_->hide(); }

void Window::Close() {
  if (closed_) return;
  win_->close();
  if (!closed_) HandleClosed();
}

void Window::HandleClosed() {
  if (closed_) return;
  closed_ = true;
  try {
    Event_Close();
  } catch (const std::exception& e) {
    ReportException(e);
  } catch (...) {
    ReportUnknownException();
  }
}

}  // namespace fw
