// The input area's context menu: a fresh copy of the window's Edit menu,
// popped up at the pointer on a contextual click and at the caret on the
// keyboard's Menu key or Shift+F10.
#include "core/window1.h"
#include "framework/controls.h"
#include "framework/errors.h"
#include "framework/menus.h"

namespace {

// A copy of the window's Edit menu; a chosen item acts as the same item of
// the Edit menu does.
std::shared_ptr<fw::MenuItem> EditMenuCopy(Window1& w) {
  fw::MenuBar* bar = w.GetMenuBar();
  fw::MenuItem* edit = bar ? bar->FindItem(U"EditMenu") : nullptr;
  if (!edit) throw fw::NilObjectException();
  return edit->Clone();
}

}  // namespace

bool Window1::inputtext_MouseDown(int x, int y) {
  if (!fw::IsContextualClick()) return false;
  EditMenuCopy(*this)->PopUp();
  return false;
}

void Window1::inputtext_MenuKey() {
  if (!inputtext) throw fw::NilObjectException();
  int x = 0, y = 0;
  inputtext->CaretOnScreen(&x, &y);
  EditMenuCopy(*this)->PopUpAt(x, y);
}
