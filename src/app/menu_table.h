// The items of the one menu bar, as fixed data: every row in the order in
// which the menu-bar builders create and attach them (File, Edit, Analyze,
// Options, Practice, Explanations, Help; a title always before its items).
#pragma once

#include <cstdint>
#include <vector>

#include "framework/text.h"

namespace menutable {

// Index of an item that carries none.
constexpr int64_t kNoIndex = -1;

struct Row {
  const char32_t* name;     // unique in the whole bar
  const char32_t* caption;  // as stored; "&" marks the access letter, "-" is a separator
  const char32_t* shortcut; // e.g. "Cmd+Q"; empty when none
  int64_t index;            // kNoIndex when the item carries none
  const char32_t* menu;     // the menu title it belongs to; empty for a title
  const char32_t* submenu;  // the Analyze submenu title it belongs to; empty otherwise
  bool quit;                // the Quit item
};

// The seven builders' rows, menu by menu, 87 in all.
const std::vector<Row>& Rows();

}  // namespace menutable
