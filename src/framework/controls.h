// Thin wrappers over Qt widgets exposing what the program uses of its
// controls. Geometry is absolute, in the window's coordinates (the top left
// corner of its content area), also for controls placed inside a tab panel
// page or a group box.
//
// Event callbacks (TextChange, Action, Change, MouseDown, MenuKey, Hidden,
// Paint) are event boundaries: an exception that leaves one is shown in a
// message box and goes no further.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/text.h"

class QWidget;
class QTextEdit;
class QTextCursor;
class QLabel;
class QPushButton;
class QCheckBox;
class QRadioButton;
class QGroupBox;
class QLineEdit;
class QTabBar;
class QTextCharFormat;

namespace fw {

class SpellCheck;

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

  // Gives the control the keyboard focus.
  void SetFocus();

  // Keeps the control's distance to the chosen edges of its window's content
  // area when the window is resized: locked to left and right it grows with
  // the width, locked to the right alone it moves; likewise top and bottom.
  // The distances are those of the control's last placement (SetGeometry or
  // a setter), so any sequence of resizes that ends at one size leaves the
  // control at one place. A locked control's width and height read back as
  // laid out, below zero where the window is too small for its distances
  // (it is then shown with no size).
  void SetLocks(bool left, bool top, bool right, bool bottom);

  // The control's own visibility flag (a shown control inside a hidden
  // container stays Visible).
  bool Visible() const;
  void SetVisible(bool v);
  bool Enabled() const;
  void SetEnabled(bool v);
  // Whether the control's window is the active window.
  bool IsActive() const;
  // Redraw the control.
  void Invalidate();

 protected:
  // Position of the parent's top left corner in window coordinates.
  void ParentOrigin(int* x, int* y) const;
  // Called after SetGeometry has placed the widget.
  virtual void Resized() {}

  QWidget* w_;

 private:
  friend class EdgeLocks;
  struct Anchor;
  // Puts the widget at a rectangle in window coordinates; a size below zero
  // is shown as no size.
  void Place(int left, int top, int width, int height);
  // Lays a locked control out for a content area of the given size.
  void FollowArea(int areaWidth, int areaHeight);
  std::unique_ptr<Anchor> anchor_;
};

// Horizontal alignment of a label's text.
enum class Alignment { Default, Left, Center, Right };

// Multi-line text area with styled ranges. Text is plain and round-trips
// exactly; style ranges take 0-based character positions (code points) and
// lengths in characters. Every area is editable, takes plain text only, is
// black on white whatever the desktop's colours, wraps its lines, has a
// vertical scroll bar and no horizontal one, gives the Tab key to the focus
// chain, and shows its selection only while it has the keyboard focus.
class TextArea : public Control {
 public:
  explicit TextArea(QWidget* parent);

  Text GetText() const;
  void SetText(const Text& t);
  // Append at the end without touching what is there: only the new text is
  // added to the area and to its undo history. With undoable sets it leaves
  // the caret at the start, as SetText does.
  void AppendText(const Text& t);
  // Whether SetText is one step of the area's undo history, so that Edit >
  // Undo brings the text before it back. Off (the default), setting the text
  // starts the history afresh.
  void SetUndoableSets(bool on) { undoableSets_ = on; }

  // While a step lives, every change of the area's text, however many, is
  // one step of its undo history (one Undo takes all of them back); a step
  // without a change adds none. The text is laid out and its change
  // announced once, when the step ends.
  class EditStep {
   public:
    explicit EditStep(TextArea& area);
    ~EditStep();
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

   private:
    std::unique_ptr<QTextCursor> cursor_;
  };

  // Style a range: start is 0-based, length in characters. A range that
  // reaches past the end is cut at the end; an empty one does nothing.
  void SetStyle(int64_t start, int64_t length, bool bold, uint32_t rgb, int pointSize);
  void SetBold(int64_t start, int64_t length, bool bold);
  void SetColor(int64_t start, int64_t length, uint32_t rgb);
  void SetPointSize(int64_t start, int64_t length, int pointSize);
  // Style read-back (for tests and the renderer's callers). A position
  // outside the text answers as the default style.
  bool IsBold(int64_t pos) const;
  uint32_t ColorAt(int64_t pos) const;
  int PointSizeAt(int64_t pos) const;

  // The area's own font: bold for the whole area, name and size (0 = the
  // platform's default size).
  bool FontBold() const;
  void SetFontBold(bool on);
  Text FontName() const;
  void SetFontName(const Text& name);
  int FontSize() const;
  void SetFontSize(int points);

  bool ReadOnly() const;
  void SetReadOnly(bool ro);

  // Spell checking: a misspelled word shows the platform's spelling
  // underline, drawn over the text and never part of it (framework/spelling.h).
  // Off by default.
  bool SpellChecking() const;
  void SetSpellChecking(bool on);

  // Distance in pixels between the tab stops of the text shown. It belongs
  // to that text: SetText brings back the default distance, so a text laid
  // out in columns leaves the look of the next text alone.
  double TabStopDistance() const;
  void SetTabStopDistance(double pixels);
  // Width in pixels of a stretch of the text (start 0-based, length in
  // characters) on one line, in the font its first character is shown in.
  double TextWidth(int64_t start, int64_t length) const;

  // First visible line (0 = the top); setting a negative value brings the
  // end of the content into view.
  int ScrollPosition() const;
  void SetScrollPosition(int line);

  // Raised after the text changed (by the writer or by code); not raised by
  // style changes.
  std::function<void()> TextChange;
  // Mouse button pressed in the area (x, y in the area's coordinates).
  // Returning true takes the press from the area. IsContextualClick() tells,
  // during the call, whether the press asks for a context menu.
  std::function<bool(int x, int y)> MouseDown;
  // The keyboard asked for a context menu in the area (the Menu key or
  // Shift+F10); the key goes no further.
  std::function<void()> MenuKey;
  // The area was hidden: by code, or with the container it lies in (a tab
  // panel's page); not when its window is minimized or closed.
  std::function<void()> Hidden;
  // Where the caret stands on the screen: the bottom left corner of its
  // line, in global coordinates.
  void CaretOnScreen(int* x, int* y) const;
  // Whether any of the caret's line lies in the visible part of the area.
  bool CaretInView() const;
  // The top left corner of the visible part of the area's text, in global
  // coordinates.
  void VisibleTopLeftOnScreen(int* x, int* y) const;

  QTextEdit* edit() const;

 private:
  struct Cache;
  int Utf16Pos(int64_t pos) const;
  void Format(int64_t start, int64_t length, const std::function<void(QTextCharFormat&)>& set);
  void TextChanged();
  mutable std::vector<int64_t> astral_;  // code-point positions of characters beyond U+FFFF
  mutable bool astralValid_ = false;
  bool styling_ = false;
  bool undoableSets_ = false;
  double defaultTabStops_ = 0;  // Qt's, read when the area is made
  SpellCheck* spelling_ = nullptr;  // owned by the editor
};

// Whether the mouse press being delivered asks for a context menu.
bool IsContextualClick();

// One-line text field.
class TextField : public Control {
 public:
  explicit TextField(QWidget* parent);
  Text GetText() const;
  void SetText(const Text& t);
  std::function<void()> TextChange;
  QLineEdit* lineEdit() const;
};

class Label : public Control {
 public:
  explicit Label(QWidget* parent);
  Text GetText() const;
  void SetText(const Text& t);
  Text FontName() const;
  void SetFontName(const Text& name);
  int FontSize() const;  // points, 0 = default
  void SetFontSize(int points);
  bool Bold() const;
  void SetBold(bool on);
  Alignment GetAlignment() const;
  void SetAlignment(Alignment a);
  uint32_t TextColor() const;
  void SetTextColor(uint32_t rgb);
  QLabel* label() const;
};

class PushButton : public Control {
 public:
  explicit PushButton(QWidget* parent);
  Text Caption() const;
  void SetCaption(const Text& t);
  void SetFontName(const Text& name);
  // The default button of its window (Return presses it).
  void SetDefault(bool on);
  // Presses the button from code: runs Action exactly as a click does (a
  // disabled button, like a click on it, does nothing). A click inside a
  // pause of the main fiber is held back and becomes a press after it.
  void Push();
  std::function<void()> Action;
  QPushButton* button() const;
};

class CheckBox : public Control {
 public:
  explicit CheckBox(QWidget* parent);
  Text Caption() const;
  void SetCaption(const Text& t);
  bool Value() const;
  void SetValue(bool on);
  // Raised when the value changes.
  std::function<void()> Action;
};

// Radio buttons of one parent exclude each other when the writer selects
// one; code can select or clear any of them, also clearing them all.
class RadioButton : public Control {
 public:
  explicit RadioButton(QWidget* parent);
  Text Caption() const;
  void SetCaption(const Text& t);
  bool Value() const;
  void SetValue(bool on);
  // Raised when the button becomes selected (by the writer or by code).
  std::function<void()> Action;
  QRadioButton* radio() const;
};

// A framed box with a caption; controls placed in it take content() as
// their parent.
class GroupBox : public Control {
 public:
  explicit GroupBox(QWidget* parent);
  Text Caption() const;
  void SetCaption(const Text& t);
  void SetFontName(const Text& name);
  QWidget* content() const { return w_; }
};

// Tab panel with pages; controls on a page take Page(i) as their parent.
class TabPanel : public Control {
 public:
  // pages: the captions of the tabs.
  TabPanel(QWidget* parent, const std::vector<Text>& pages);
  int PageCount() const;
  QWidget* Page(int index) const;
  Text Caption(int index) const;
  // The selected page (0 = the first).
  int Value() const;
  // Selects a page; an index outside the pages changes nothing. Raises
  // Change when the selection changes, and also when the writer clicks the
  // tab that is already selected: a click on a tab always asks for its page.
  void SetValue(int index);
  // Selects a page as SetValue does, without raising Change: for code that
  // has itself shown what the page stands for.
  void SetValueQuietly(int index);
  std::function<void()> Change;
  QTabBar* tabBar() const;

 protected:
  void Resized() override { Relayout(); }

 private:
  void Relayout();
  QTabBar* bar_;
  QWidget* frame_;
  std::vector<QWidget*> pages_;
  bool quiet_ = false;  // a selection that raises no Change
};

}  // namespace fw

// The canvas control lives in its own header; it is part of the controls.
#include "framework/canvas.h"
