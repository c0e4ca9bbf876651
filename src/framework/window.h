// A top-level window: title, geometry, show and close. Controls are created
// as children of content() with absolute geometry.
#pragma once

#include <functional>
#include <memory>

#include "framework/text.h"

class QWidget;
class QMainWindow;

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
  void Show();
  void Hide();
  // Closes the window; Event_Close runs first.
  void Close();
  bool IsClosed() const { return closed_; }

 protected:
  // Called when the window closes (by the writer or by code).
  virtual void Event_Close() {}

 private:
  friend class WindowCloseFilter;
  void HandleClosed();

  QMainWindow* win_;
  QWidget* content_;
  bool closed_ = false;
};

}  // namespace fw
