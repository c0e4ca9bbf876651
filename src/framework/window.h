// A top-level window: title, geometry, show and close, its menu bar and the
// menu handlers it binds. Controls are created as children of content() with
// absolute geometry; the size is that of the content area (below the menu
// bar).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/menus.h"
#include "framework/text.h"

class QWidget;
class QMainWindow;
class QMenuBar;

namespace fw {

class Window {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  QMainWindow* qwindow() const { return win_; }
  // Parent of the window's controls.
  QWidget* content() const { return content_; }

  Text Title() const;
  void SetTitle(const Text& t);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetSize(int width, int height);
  bool Visible() const;
  // Shows the window (not modal) and brings it to the front.
  void Show();
  void Hide();
  // Closes the window; Event_Close runs first.
  void Close();
  bool IsClosed() const { return closed_; }
  // Whether this is the active window.
  bool IsActive() const;
  // Asks for the window to be redrawn (erasing its background).
  void Invalidate(bool eraseBackground = true);

  // Installs the menu bar (shared with the application and other windows);
  // it is shown as this window's Qt menu bar.
  void SetMenuBar(std::shared_ptr<MenuBar> bar);
  MenuBar* GetMenuBar() const { return bar_.get(); }
  // A window whose design has its menu bar visible shows the application's
  // menu bar (which the application keeps for its whole run); nothing when
  // the application has none.
  void ShowAppMenuBar();
  QMenuBar* qmenuBar() const;

  // Binds a handler to a menu-item name for this window.
  void AddMenuHandler(const Text& name, MenuHandler h);
  void AddMenuHandler(const Text& name, IndexedMenuHandler h);
  bool HasMenuHandler(const Text& name) const;
  // Runs this window's handler of the name: false when it has none or the
  // handler returned false.
  bool HandleMenu(const Text& name, int64_t index);

  // The windows not yet closed, in the order they were created.
  static std::vector<Window*> OpenWindows();

 protected:
  // Called when the window closes (by the writer or by code).
  virtual void Event_Close() {}

 private:
  friend class WindowCloseFilter;
  void HandleClosed();

  QMainWindow* win_;
  QWidget* content_;
  bool closed_ = false;
  std::shared_ptr<MenuBar> bar_;
  std::map<Text, IndexedMenuHandler> handlers_;
};

}  // namespace fw
