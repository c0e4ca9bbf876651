// The input area's context menu: a fresh copy of the window's Edit menu,
// popped up at the pointer on a contextual click and at the caret on the
// keyboard's Menu key or Shift+F10 (at the top left of the visible text when
// the caret is scrolled out of view).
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
  // At the caret; with the caret scrolled out of view, where the writer is
  // looking: the top left of the visible text.
  int x = 0, y = 0;
  if (inputtext->CaretInView()) {
    inputtext->CaretOnScreen(&x, &y);
  } else {
    inputtext->VisibleTopLeftOnScreen(&x, &y);
  }
  EditMenuCopy(*this)->PopUpAt(x, y);
}
