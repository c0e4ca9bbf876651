/*
 * Wraps a QMainWindow and its content widget, and keeps every constructed Window in a registry
 * until it is destroyed. closed_ makes Event_Close run at most once per showing, whether the close
 * comes from Qt through the event filter or from Close; Show clears it, and the destructor sets it
 * to suppress the event. Menu bars are rebuilt from MenuBar items into Qt menus whose actions
 * dispatch by item name through ChooseMenuItem, and handlers_ maps those names to the callbacks
 * HandleMenu runs.
 */
#include "framework/window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>

#include <algorithm>

#include "framework/scheduler.h"

namespace fw {

namespace {
std::vector<Window*>& Registry() {
  // Allocated and never freed, so it stays usable for windows destroyed after static destructors
  // run.
  static auto* v = new std::vector<Window*>;
  return *v;
}
}  // namespace

// Forwards the Qt close event to the window's Event_Close.
class WindowCloseFilter : public QObject {
 public:
  explicit WindowCloseFilter(Window* w) : QObject(w->qwindow()), w_(w) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Close) w_->HandleClosed();
    // Returning false lets Qt go on handling the close itself.
    return false;
  }

 private:
  Window* w_;
};

Window::Window() : win_(new QMainWindow), content_(new QWidget) {
  content_->setProperty("fw_root", true);
  win_->setCentralWidget(content_);
  win_->installEventFilter(new WindowCloseFilter(this));
  Registry().push_back(this);
}

Window::~Window() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  closed_ = true;  // no Event_Close from the Qt window going away
  delete win_;
}

std::vector<Window*> Window::OpenWindows() {
  std::vector<Window*> out;
  for (Window* w : Registry())
    if (!w->closed_) out.push_back(w);
  return out;
}

namespace {
int MenuBarHeight(const QMainWindow* w) {
  QWidget* mb = w->menuWidget();
  if (!mb || mb->isHidden()) return 0;
  return mb->sizeHint().height();
}
}  // namespace

Text Window::Title() const { return FromQ(win_->windowTitle()); }
void Window::SetTitle(const Text& t) { win_->setWindowTitle(ToQ(t)); }
int Window::Left() const { return win_->x(); }
int Window::Top() const { return win_->y(); }
int Window::Width() const { return win_->width(); }
// Only the content area counts: a 400-pixel window with a visible 22-pixel menu bar reports 378.
int Window::Height() const { return win_->height() - MenuBarHeight(win_); }
void Window::SetLeft(int v) { win_->move(v, win_->y()); }
void Window::SetTop(int v) { win_->move(win_->x(), v); }
void Window::SetSize(int width, int height) {
  // The content size the window's controls are laid out for, before Qt has
  // laid the content area out (edge locks measure from it).
  win_->setProperty("fwContentSize", QSize(width, height));
  // The window grows by the menu bar's height so the content keeps the requested height.
  win_->resize(width, height + MenuBarHeight(win_));
}
bool Window::Visible() const { return win_->isVisible(); }
void Window::Show() {
  closed_ = false;
  win_->show();
  win_->raise();
  win_->activateWindow();
}
void Window::Hide() { win_->hide(); }
bool Window::IsActive() const { return win_->isActiveWindow(); }
void Window::Invalidate(bool) { win_->update(); }

void Window::Close() {
  if (closed_) return;
  win_->close();
  // Covers a close that never reached the filter, so Event_Close still runs once.
  if (!closed_) HandleClosed();
}

void Window::HandleClosed() {
  if (closed_) return;
  closed_ = true;
  // closed_ is set before the handler, so a Close called from inside Event_Close returns at once.
  Guarded([this] { Event_Close(); });
}

QMenuBar* Window::qmenuBar() const { return bar_ ? win_->menuBar() : nullptr; }

namespace {

void Realise(QMenu* menu, MenuItem* item, const MenuBar& bar, Window* w);

QAction* MakeAction(QObject* parent, MenuItem* item, const MenuBar& bar, Window* w) {
  auto* a = new QAction(ToQ(item->Caption), parent);
  a->setObjectName(ToQ(item->Name));
  a->setVisible(item->Visible);
  if (!item->Shortcut.empty()) a->setShortcut(QKeySequence(KeySequenceText(bar, item->Shortcut)));
  const Text name = item->Name;
  // The name is captured by value, not the item, so a trigger dispatches by name through
  // ChooseMenuItem.
  QObject::connect(a, &QAction::triggered, a, [name, w] { ChooseMenuItem(name, w); });
  return a;
}

void Realise(QMenu* menu, MenuItem* item, const MenuBar& bar, Window* w) {
  for (int i = 0; i < item->Count(); ++i) {
    MenuItem* c = item->Item(i);
    if (c->IsSeparator()) {
      menu->addSeparator();
    } else if (c->Count() > 0) {
      QMenu* sub = menu->addMenu(ToQ(c->Caption));
      sub->setObjectName(ToQ(c->Name));
      Realise(sub, c, bar, w);
    } else {
      menu->addAction(MakeAction(menu, c, bar, w));
    }
  }
}

}  // namespace

void Window::SetMenuBar(std::shared_ptr<MenuBar> bar) {
  // Read before the bar changes; SetSize then grows the window by the new bar's height and keeps
  // this content height.
  const int contentH = Height();
  bar_ = std::move(bar);
  QMenuBar* qb = new QMenuBar;
  if (bar_) {
    for (int i = 0; i < bar_->Count(); ++i) {
      MenuItem* title = bar_->Item(i);
      // A top-level item with no children becomes an action placed directly on the bar.
      if (title->Count() == 0) {
        qb->addAction(MakeAction(qb, title, *bar_, this));
        continue;
      }
      QMenu* m = qb->addMenu(ToQ(title->Caption));
      m->setObjectName(ToQ(title->Name));
      Realise(m, title, *bar_, this);
    }
  }
  win_->setMenuBar(qb);  // replaces (and deletes) the previous one
  SetSize(Width(), contentH);
}

void Window::ShowAppMenuBar() {
  // Aliasing constructor with an empty owner: it points at the application's bar but never deletes
  // it.
  if (MenuBar* bar = AppMenuBar()) SetMenuBar(std::shared_ptr<MenuBar>(std::shared_ptr<void>(), bar));
}

void Window::AddMenuHandler(const Text& name, MenuHandler h) {
  // Adapts a handler without an index to the indexed form; an empty handler yields false.
  handlers_[name] = [h = std::move(h)](int64_t) { return h ? h() : false; };
}
void Window::AddMenuHandler(const Text& name, IndexedMenuHandler h) { handlers_[name] = std::move(h); }
bool Window::HasMenuHandler(const Text& name) const { return handlers_.count(name) != 0; }

bool Window::HandleMenu(const Text& name, int64_t index) {
  auto it = handlers_.find(name);
  if (it == handlers_.end() || !it->second) return false;
  IndexedMenuHandler h = it->second;  // the handler may rebind names
  bool handled = false;
  Guarded([&] { handled = h(index); });
  return handled;
}

}  // namespace fw
