// The input area's context menu: a fresh copy of the window's Edit menu,
// popped up at the pointer on a contextual click.
#include "core/window1.h"
#include "framework/controls.h"
#include "framework/errors.h"
#include "framework/menus.h"

bool Window1::inputtext_MouseDown(int x, int y) {
  if (!fw::IsContextualClick()) return false;
  fw::MenuBar* bar = GetMenuBar();
  fw::MenuItem* edit = bar ? bar->FindItem(U"EditMenu") : nullptr;
  if (!edit) throw fw::NilObjectException();
  // The chosen item acts as the same item of the Edit menu does.
  edit->Clone()->PopUp();
  return false;
}
