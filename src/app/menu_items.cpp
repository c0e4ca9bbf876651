/*
 * Resolves menu items by name in the window's current menu bar. Each failure raises, so a returned
 * pointer is never null.
 */
#include "app/menu_items.h"

#include "framework/errors.h"

namespace menuitems {

namespace {
fw::MenuItem* Find(const fw::Window& w, const fw::Text& name) {
  fw::MenuBar* bar = w.GetMenuBar();
  if (!bar) throw fw::NilObjectException("The window has no menu bar.");
  fw::MenuItem* item = bar->FindItem(name);
  if (!item) throw fw::NilObjectException("The menu bar holds no item named " + fw::ToUtf8(name) + ".");
  return item;
}
}  // namespace

fw::MenuItem* Lookup(const fw::Window& w, const fw::Text& name) { return Find(w, name); }

fw::MenuItem* Lookup(const fw::Window& w, const fw::Text& name, int64_t index) {
  fw::MenuItem* item = Find(w, name);
  // An item that has the name but carries another index counts as missing and raises the same
  // exception type.
  if (item->Index != index)
    throw fw::NilObjectException("The menu bar holds no item named " + fw::ToUtf8(name) + " with index " +
                                 std::to_string(index) + ".");
  return item;
}

fw::MenuItem* EditMenu(const fw::Window& w) { return Lookup(w, U"EditMenu"); }

fw::MenuItem* FileQuit(const fw::Window& w) {
  fw::MenuItem* item = Lookup(w, U"FileQuit");
  // A FileQuit item without the quit flag raises a plain fw::Exception instead.
  if (!item->IsQuit) throw fw::Exception("The item FileQuit is not the Quit item.");
  return item;
}

}  // namespace menuitems
