// Thin wrappers over Qt widgets exposing what the program uses of its
// controls. Geometry is absolute, in the parent window's coordinates.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/text.h"

class QWidget;
class QTextEdit;

namespace fw {

class Control {
 public:
  explicit Control(QWidget* w);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  QWidget* widget() const { return w_; }

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void SetGeometry(int left, int top, int width, int height);

  bool Visible() const;
  void SetVisible(bool v);
  bool Enabled() const;
  void SetEnabled(bool v);

 protected:
  QWidget* w_;
  bool visible_ = true;  // the control's own visibility flag
};

// Multi-line text area with styled ranges. Text is plain and round-trips
// exactly; style ranges take 0-based character positions (code points).
class TextArea : public Control {
 public:
  explicit TextArea(QWidget* parent);

  Text GetText() const;
  void SetText(const Text& t);
  // Append at the end without touching what is there.
  void AppendText(const Text& t);

  // Style a range: start is 0-based, length in characters.
  void SetStyle(int64_t start, int64_t length, bool bold, uint32_t rgb, int pointSize);
  void SetBold(int64_t start, int64_t length, bool bold);
  // Style read-back (for tests and the renderer's callers).
  bool IsBold(int64_t pos) const;
  uint32_t ColorAt(int64_t pos) const;
  int PointSizeAt(int64_t pos) const;

  bool ReadOnly() const;
  void SetReadOnly(bool ro);

  int ScrollPosition() const;
  void SetScrollPosition(int v);

  // Raised after the text changed (by the writer or by code).
  std::function<void()> TextChange;

  QTextEdit* edit() const;
};

}  // namespace fw
