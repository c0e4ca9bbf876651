// The main window's access to the items of its menu bar: one lookup routine
// by item name (and index, for the items that carry one). Every call reads
// the window's menu bar anew; the item returned is the bar's own object.
#pragma once

#include <cstdint>

#include "framework/menus.h"
#include "framework/window.h"

namespace menuitems {

// The item of that name anywhere in the window's menu bar: menu titles, their
// items and the items of submenus. Raises fw::NilObjectException when the
// window has no menu bar or the bar holds no such item.
fw::MenuItem* Lookup(const fw::Window& w, const fw::Text& name);
// The same, for an item that carries an index: the item must carry `index`.
fw::MenuItem* Lookup(const fw::Window& w, const fw::Text& name, int64_t index);

// The Edit menu's title item, with its eight items below it; the input area's
// context menu pops up a copy of it (EditMenu(w)->Clone()->PopUp()).
fw::MenuItem* EditMenu(const fw::Window& w);
// The application's Quit item.
fw::MenuItem* FileQuit(const fw::Window& w);

}  // namespace menuitems
