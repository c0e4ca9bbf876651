/*
 * Keeps the app-wide menu bar, the app-wide handlers by item name and the test pop-up record in
 * one AppMenus store, and builds menus as trees of MenuItem. ChooseMenuItem dispatches a chosen
 * item name in a fixed order: window handlers (front window, then active windows, then the rest),
 * then the app handler, then quitting for a quit item, and last the standard edit commands on the
 * focused text control. PopUpAt either shows a QMenu or, under the test dialogs, takes a queued
 * choice; either way a non-empty choice is dispatched through ChooseMenuItem before it is
 * returned. KeySequenceText turns shortcut text into Qt key-sequence text.
 */
#include "framework/menus.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTextEdit>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "framework/dialogs.h"
#include "framework/scheduler.h"
#include "framework/window.h"

namespace fw {

namespace {

struct AppMenus {
  std::map<Text, IndexedMenuHandler> handlers;
  std::shared_ptr<MenuBar> bar;
  // Answers for PopUpAt under the test dialogs, taken from the front; with none left the pop-up
  // chooses nothing.
  std::deque<Text> popUpChoices;
  std::vector<Text> poppedUp;
  // Runs parallel to poppedUp: one screen point per pop-up recorded.
  std::vector<QPoint> poppedUpAt;
};

AppMenus& M() {
  static auto* m = new AppMenus;
  return *m;
}

// The standard edit commands on the focused text control.
bool StandardEdit(const Text& name) {
  // A null focus widget casts to null for both types, so the function returns false.
  QWidget* f = QApplication::focusWidget();
  auto* te = qobject_cast<QTextEdit*>(f);
  auto* le = qobject_cast<QLineEdit*>(f);
  if (!te && !le) return false;
  // A text edit is used when the focus is one; otherwise the line edit.
  if (name == U"EditUndo") te ? te->undo() : le->undo();
  else if (name == U"EditCut") te ? te->cut() : le->cut();
  else if (name == U"EditCopy") te ? te->copy() : le->copy();
  else if (name == U"EditPaste") te ? te->paste() : le->paste();
  else if (name == U"EditClear") te ? te->textCursor().removeSelectedText() : le->del();
  else if (name == U"EditSelectAll") te ? te->selectAll() : le->selectAll();
  else return false;
  return true;
}

// The front window's bar is searched first, then the app bar, then each open window's bar; the
// first item with the name wins.
MenuItem* FindInBars(const Text& name, Window* front) {
  if (front && front->GetMenuBar())
    if (MenuItem* i = front->GetMenuBar()->FindItem(name)) return i;
  if (M().bar)
    if (MenuItem* i = M().bar->FindItem(name)) return i;
  for (Window* w : Window::OpenWindows())
    if (w->GetMenuBar())
      if (MenuItem* i = w->GetMenuBar()->FindItem(name)) return i;
  return nullptr;
}

}  // namespace

// ---- MenuItem ----

MenuItem::MenuItem(const Text& name, const Text& caption, const Text& shortcut, int64_t index)
    : Name(name), Caption(caption), Shortcut(shortcut), Index(index) {}

MenuItem::~MenuItem() = default;

// A null child is ignored and yields null; the returned pointer stays valid while this item holds
// the child.
MenuItem* MenuItem::AddMenu(std::shared_ptr<MenuItem> child) {
  if (!child) return nullptr;
  children_.push_back(std::move(child));
  return children_.back().get();
}

// Searches direct children only, unlike FindItem.
MenuItem* MenuItem::Child(const Text& name) const {
  for (auto& c : children_)
    if (c->Name == name) return c.get();
  return nullptr;
}

// Depth-first: the item itself, then each child's whole subtree in order.
MenuItem* MenuItem::FindItem(const Text& name) {
  if (Name == name) return this;
  for (auto& c : children_)
    if (MenuItem* f = c->FindItem(name)) return f;
  return nullptr;
}

MenuItem* MenuItem::Item(int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return children_[static_cast<size_t>(i)].get();
}

// Children are cloned recursively, so the copy shares no items with this one.
std::shared_ptr<MenuItem> MenuItem::Clone() const {
  auto copy = std::make_shared<MenuItem>(Name, Caption, Shortcut, Index);
  copy->AutoEnabled = AutoEnabled;
  copy->Visible = Visible;
  copy->IsQuit = IsQuit;
  for (auto& c : children_) copy->AddMenu(c->Clone());
  return copy;
}

Text MenuItem::PopUp() {
  const QPoint at = QCursor::pos();
  return PopUpAt(at.x(), at.y());
}

Text MenuItem::PopUpAt(int screenX, int screenY) {
  Text chosen;
  if (testing::UsingTestDialogs()) {
    M().poppedUp.push_back(Name);
    M().poppedUpAt.emplace_back(screenX, screenY);
    if (!M().popUpChoices.empty()) {
      chosen = M().popUpChoices.front();
      M().popUpChoices.pop_front();
    }
  } else {
    // Only the direct children become actions; a child's own children are not shown.
    QMenu menu;
    std::map<QAction*, Text> names;
    for (auto& c : children_) {
      if (c->IsSeparator()) {
        menu.addSeparator();
        continue;
      }
      QAction* a = menu.addAction(ToQ(c->Caption));
      // A hidden child still has its action and name entry, and separators have no entry.
      a->setVisible(c->Visible);
      names[a] = c->Name;
    }
    QAction* a = menu.exec(QPoint(screenX, screenY));
    if (a) chosen = names[a];
  }
  // Cancelling (no action chosen) returns the empty text and dispatches nothing.
  if (!chosen.empty()) ChooseMenuItem(chosen);
  return chosen;
}

// ---- bindings and dispatch ----

void AddAppMenuHandler(const Text& name, MenuHandler h) {
  // Wraps a plain handler to ignore the index; an empty handler counts as not handled.
  M().handlers[name] = [h = std::move(h)](int64_t) { return h ? h() : false; };
}
// Replaces any earlier handler for the same name.
void AddAppMenuHandler(const Text& name, IndexedMenuHandler h) { M().handlers[name] = std::move(h); }
bool HasAppMenuHandler(const Text& name) { return M().handlers.count(name) != 0; }
void SetAppMenuBar(std::shared_ptr<MenuBar> bar) { M().bar = std::move(bar); }
MenuBar* AppMenuBar() { return M().bar.get(); }

bool ChooseMenuItem(const Text& name, Window* front) {
  if (InMainPause()) {
    // A choice that reaches the program inside a pause runs after it.
    detail::HoldBack([name, front] {
      const std::vector<Window*> open = Window::OpenWindows();
      const bool frontOpen = std::find(open.begin(), open.end(), front) != open.end();
      ChooseMenuItem(name, frontOpen ? front : nullptr);
    });
    return true;
  }
  MenuItem* item = FindInBars(name, front);
  // kNoIndex when no bar holds an item with the name.
  const int64_t index = item ? item->Index : MenuItem::kNoIndex;

  // Each window appears once: the front one unless closed, then active ones, then every other open
  // window.
  std::vector<Window*> order;
  if (front && !front->IsClosed()) order.push_back(front);
  for (Window* w : Window::OpenWindows())
    if (w != front && w->IsActive()) order.push_back(w);
  for (Window* w : Window::OpenWindows())
    if (std::find(order.begin(), order.end(), w) == order.end()) order.push_back(w);
  // A true result ends the dispatch; false goes on to the next binding.
  for (Window* w : order)
    if (w->HasMenuHandler(name) && w->HandleMenu(name, index)) return true;

  auto it = M().handlers.find(name);
  // An empty stored handler falls through to the quit and edit fallbacks.
  if (it != M().handlers.end() && it->second) {
    IndexedMenuHandler h = it->second;
    bool handled = false;
    Guarded([&] { handled = h(index); });
    return handled;
  }

  // Quitting happens only when no window or app handler took the choice.
  if (item && item->IsQuit) {
    Quit(0);
    return true;
  }
  return StandardEdit(name);
}

// ---- shortcuts ----

namespace {

// Gathers the shortcuts of the item and its whole subtree, skipping empty ones.
void CollectShortcuts(const MenuItem& item, std::set<Text>* out) {
  if (!item.Shortcut.empty()) out->insert(item.Shortcut);
  for (int i = 0; i < item.Count(); ++i) CollectShortcuts(*item.Item(i), out);
}

}  // namespace

// For example, "Cmd+Shift+s" splits into Cmd, Shift and s; Cmd adds Ctrl, Shift sets shift, s
// becomes S, giving "Ctrl+Shift+S". Shift always follows Ctrl and Alt, and unknown modifier words
// are dropped.
QString KeySequenceText(const MenuBar& bar, const Text& shortcut) {
  if (shortcut.empty()) return QString();
  const std::vector<Text> parts = SplitB(shortcut, U"+");
  QStringList mods;
  bool shift = false;
  // Every part but the last is a modifier; the last part is the key.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    const Text p = Trim(parts[i]);
    if (Eq(p, U"Cmd") || Eq(p, U"Ctrl") || Eq(p, U"Control")) mods << "Ctrl";
    else if (Eq(p, U"Shift")) shift = true;
    else if (Eq(p, U"Alt") || Eq(p, U"Option") || Eq(p, U"Opt")) mods << "Alt";
  }
  Text key = parts.empty() ? Text() : parts.back();
  // With "Cmd+l" also in the bar, "Cmd+L" becomes "Ctrl+Shift+L"; without it, "Ctrl+L".
  if (key.size() == 1 && key[0] >= U'A' && key[0] <= U'Z') {
    // "Cmd+L" beside "Cmd+l": the capital one takes Shift as well.
    Text twin = shortcut;
    // Adding 32 turns an ASCII capital into its small letter, so twin is the same shortcut with a
    // lower-case key.
    twin.back() = key[0] + 32;
    std::set<Text> all;
    CollectShortcuts(bar, &all);
    if (all.count(twin)) shift = true;
  }
  // A small letter key is written as its capital, as Qt key text uses.
  if (key.size() == 1 && key[0] >= U'a' && key[0] <= U'z') key[0] -= 32;
  if (shift) mods << "Shift";
  mods << ToQ(key);
  return mods.join('+');
}

namespace testing {
void QueuePopUpChoice(const Text& itemName) { M().popUpChoices.push_back(itemName); }
const std::vector<Text>& PoppedUpMenus() { return M().poppedUp; }
const std::vector<QPoint>& PopUpPlaces() { return M().poppedUpAt; }
// Clears queued choices along with the record of shown pop-ups and their places.
void ClearPopUps() {
  M().popUpChoices.clear();
  M().poppedUp.clear();
  M().poppedUpAt.clear();
}
void ClearAppMenuHandlers() { M().handlers.clear(); }
}  // namespace testing

}  // namespace fw
