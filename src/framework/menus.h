// Menus built in code. Every item has a name, unique in its bar; handlers
// are bound to names (on a window and on the application), never to items,
// and return whether they handled the choice. A choice goes to the windows'
// handlers first (the window it was made in, the active window, then the
// other open windows in the order they were created), then to the
// application's, until one returns true; the Quit item and
// the standard Edit items (EditUndo, EditCut, EditCopy, EditPaste, EditClear,
// EditSelectAll) that no handler takes are carried out by the framework.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QPoint>
#include <QString>

#include "framework/text.h"

namespace fw {

class Window;

class MenuItem {
 public:
  // Index of an item that carries none.
  static constexpr int64_t kNoIndex = -1;

  MenuItem() = default;
  MenuItem(const Text& name, const Text& caption, const Text& shortcut = Text(),
           int64_t index = kNoIndex);
  virtual ~MenuItem();

  Text Name;
  Text Caption;   // as stored: "&" marks the access letter; "-" is a separator
  Text Shortcut;  // e.g. "Cmd+Q"; empty when none
  bool AutoEnabled = true;
  bool Visible = true;
  int64_t Index = kNoIndex;
  bool IsQuit = false;  // the application's Quit item

  bool IsSeparator() const { return Caption == U"-"; }
  bool HasIndex() const { return Index != kNoIndex; }

  // Appends a child and returns it.
  MenuItem* AddMenu(std::shared_ptr<MenuItem> child);
  // The direct child of that name (byte-wise), or nullptr.
  MenuItem* Child(const Text& name) const;
  // This item or any item below it with that name, or nullptr.
  MenuItem* FindItem(const Text& name);
  int Count() const { return static_cast<int>(children_.size()); }
  // The i-th child, or nullptr outside 0 .. Count() - 1.
  MenuItem* Item(int i) const;
  // A deep copy with all the items below.
  std::shared_ptr<MenuItem> Clone() const;
  // Pops the item's children up as a context menu at the pointer and waits
  // for the writer; a chosen item is dispatched as a menu choice. Returns the
  // chosen item's name, or the empty text when the menu was dismissed.
  Text PopUp();
  // The same at a point of the screen (global coordinates).
  Text PopUpAt(int screenX, int screenY);

 private:
  std::vector<std::shared_ptr<MenuItem>> children_;
};

// The menu bar: its children are the menu-title items.
class MenuBar : public MenuItem {
 public:
  MenuBar() = default;
};

// Handlers take nothing, or the chosen item's Index.
using MenuHandler = std::function<bool()>;
using IndexedMenuHandler = std::function<bool(int64_t index)>;

// Application-level bindings and menu bar.
void AddAppMenuHandler(const Text& name, MenuHandler h);
void AddAppMenuHandler(const Text& name, IndexedMenuHandler h);
bool HasAppMenuHandler(const Text& name);
void SetAppMenuBar(std::shared_ptr<MenuBar> bar);
MenuBar* AppMenuBar();

// Delivers the choice of the item of that name, as a click on it does: to
// `front`'s handlers first when given, then as the header says. Returns
// whether a handler (or the framework) handled it. An exception that leaves
// a handler is shown in a message box and counts as not handled. Inside a
// pause of the main fiber the choice is held back until the pause is over
// (and counts as handled).
bool ChooseMenuItem(const Text& name, Window* front = nullptr);

// The key sequence a shortcut text gives in `bar`, in Qt's portable text
// form ("Ctrl+Shift+L"): "Cmd" is Ctrl; a capital letter whose small twin is
// also a shortcut of the bar takes Shift as well.
QString KeySequenceText(const MenuBar& bar, const Text& shortcut);

namespace testing {
// The name of the item the next pop-up menu chooses (empty = dismissed).
void QueuePopUpChoice(const Text& itemName);
// Names of the menus popped up so far, and where on the screen each was.
const std::vector<Text>& PoppedUpMenus();
const std::vector<QPoint>& PopUpPlaces();
void ClearPopUps();
// Remove every application-level binding.
void ClearAppMenuHandlers();
}  // namespace testing

}  // namespace fw
