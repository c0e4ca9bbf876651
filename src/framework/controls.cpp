#include "framework/controls.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QMainWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <limits>

#include "framework/scheduler.h"
#include "framework/spelling.h"

namespace fw {

namespace {

// The widget whose top left corner is the origin of window coordinates.
bool IsRoot(const QWidget* w) { return w->isWindow() || w->property("fw_root").toBool(); }

bool g_contextualClick = false;

// Hands every event a Qt object receives to one callback, whose answer tells
// whether the event is taken (goes no further). The watcher lives as long as
// the object it watches.
class EventWatcher : public QObject {
 public:
  EventWatcher(QObject* watched, std::function<bool(QEvent*)> fn) : QObject(watched), fn_(std::move(fn)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override { return fn_(e); }

 private:
  std::function<bool(QEvent*)> fn_;
};

void Watch(QObject* watched, std::function<bool(QEvent*)> fn) { new EventWatcher(watched, std::move(fn)); }

}  // namespace

bool IsContextualClick() { return g_contextualClick; }

// ---- Control ----

class EdgeLocks;

// Where a locked control was last placed and for which size of its content
// area. Its place at any other size follows from these alone, never from its
// place before the resize, so sizes cut to zero and the order of resizes
// leave no drift behind.
struct Control::Anchor {
  QPointer<EdgeLocks> locks;
  QPointer<QWidget> widget;
  bool left, top, right, bottom;
  QRect placed;     // the rectangle of the last placement (its size may be below zero)
  QSize placedFor;  // the content area's laid-out size at that placement
  QSize laidOut;    // the control's width and height as laid out now
};

// Lays the locked controls of one content area out again whenever the area
// changes its size.
class EdgeLocks : public QObject {
 public:
  static EdgeLocks* Of(QWidget* area) {
    // Found by name: the class has no meta-object of its own to look it up by.
    if (auto* found = area->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
      return static_cast<EdgeLocks*>(found);
    auto* locks = new EdgeLocks(area);
    locks->setObjectName(kName);
    area->installEventFilter(locks);
    return locks;
  }

  // The size the locked controls are laid out for.
  QSize LaidOut() const { return size_; }

  void Add(Control* c) {
    if (std::find(controls_.begin(), controls_.end(), c) == controls_.end()) controls_.push_back(c);
  }
  void Remove(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  }

  bool eventFilter(QObject* obj, QEvent* e) override {
    if (obj != area_ || e->type() != QEvent::Resize) return false;
    size_ = area_->size();
    // Containers before what they contain: a locked control inside a locked
    // container is placed against the container's new place.
    std::vector<std::pair<int, Control*>> order;
    for (Control* c : controls_) order.emplace_back(Depth(c->widget()), c);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, c] : order) c->FollowArea(size_.width(), size_.height());
    return false;
  }

 private:
  static constexpr const char* kName = "fwEdgeLocks";

  explicit EdgeLocks(QWidget* area) : QObject(area), area_(area), size_(area->size()) {
    // Before the window is first laid out, its controls stand for the
    // content size the window was given.
    const QVariant design = area->window()->property("fwContentSize");
    if (design.isValid()) size_ = design.toSize();
  }

  int Depth(const QWidget* w) const {
    int depth = 0;
    for (const QWidget* p = w; p && p != area_; p = p->parentWidget()) ++depth;
    return depth;
  }

  QWidget* area_;
  QSize size_;
  std::vector<Control*> controls_;
};

Control::Control(QWidget* w) : w_(w) {}
Control::~Control() {
  if (anchor_ && anchor_->locks) anchor_->locks->Remove(this);
}

void Control::ParentOrigin(int* x, int* y) const {
  *x = 0;
  *y = 0;
  for (const QWidget* p = w_->parentWidget(); p && !IsRoot(p); p = p->parentWidget()) {
    *x += p->x();
    *y += p->y();
  }
}

int Control::Left() const {
  int ox, oy;
  ParentOrigin(&ox, &oy);
  return w_->x() + ox;
}
int Control::Top() const {
  int ox, oy;
  ParentOrigin(&ox, &oy);
  return w_->y() + oy;
}
int Control::Width() const { return anchor_ ? anchor_->laidOut.width() : w_->width(); }
int Control::Height() const { return anchor_ ? anchor_->laidOut.height() : w_->height(); }
void Control::SetLeft(int v) { SetGeometry(v, Top(), Width(), Height()); }
void Control::SetTop(int v) { SetGeometry(Left(), v, Width(), Height()); }
void Control::SetWidth(int v) { SetGeometry(Left(), Top(), v, Height()); }
void Control::SetHeight(int v) { SetGeometry(Left(), Top(), Width(), v); }
void Control::SetGeometry(int left, int top, int width, int height) {
  if (anchor_) {
    // A new placement: the distances to the locked edges count from here.
    anchor_->placed = QRect(left, top, width, height);
    if (anchor_->locks) anchor_->placedFor = anchor_->locks->LaidOut();
    anchor_->laidOut = QSize(width, height);
  }
  Place(left, top, width, height);
}
void Control::Place(int left, int top, int width, int height) {
  int ox, oy;
  ParentOrigin(&ox, &oy);
  w_->setGeometry(left - ox, top - oy, std::max(width, 0), std::max(height, 0));
  Resized();
}
void Control::FollowArea(int areaWidth, int areaHeight) {
  Anchor& a = *anchor_;
  if (!a.widget) return;
  const int dw = areaWidth - a.placedFor.width(), dh = areaHeight - a.placedFor.height();
  int left = a.placed.left(), top = a.placed.top();
  int width = a.placed.width(), height = a.placed.height();
  if (a.right) (a.left ? width : left) += dw;
  if (a.bottom) (a.top ? height : top) += dh;
  a.laidOut = QSize(width, height);
  Place(left, top, width, height);
}
void Control::SetFocus() { w_->setFocus(Qt::MouseFocusReason); }

void Control::SetLocks(bool left, bool top, bool right, bool bottom) {
  QWidget* area = w_->parentWidget();
  if (auto* mw = qobject_cast<QMainWindow*>(w_->window())) area = mw->centralWidget();
  if (!area) return;
  EdgeLocks* locks = EdgeLocks::Of(area);
  const QRect now(Left(), Top(), Width(), Height());
  if (!anchor_) anchor_ = std::make_unique<Anchor>();
  *anchor_ = {locks, w_, left, top, right, bottom, now, locks->LaidOut(), now.size()};
  locks->Add(this);
}

bool Control::Visible() const { return !w_->isHidden(); }
void Control::SetVisible(bool v) { w_->setVisible(v); }
bool Control::Enabled() const { return w_->isEnabled(); }
void Control::SetEnabled(bool v) { w_->setEnabled(v); }
bool Control::IsActive() const { return w_->window()->isActiveWindow(); }
void Control::Invalidate() { w_->update(); }

// ---- TextArea ----

namespace {

// Every text area is black on white, whatever the desktop's colours. Its
// selection shows only while it has the keyboard focus: Qt paints the
// selection of a text area without the focus in the inactive colours, and
// with none there it paints none. The selection itself stays, and shows
// again, unchanged, when the focus comes back.
void SetAreaLook(QTextEdit* e) {
  QPalette p = e->palette();
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::Base, Qt::white);
  p.setBrush(QPalette::Inactive, QPalette::Highlight, QBrush());
  p.setBrush(QPalette::Inactive, QPalette::HighlightedText, QBrush());
  e->setPalette(p);
}

bool DeliverMouseDown(const std::function<bool(int, int)>& cb, QMouseEvent* e) {
  if (!cb) return false;
  bool taken = false;
  const bool saved = g_contextualClick;
  g_contextualClick = e->button() == Qt::RightButton ||
                      (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier));
  const QPoint p = e->position().toPoint();
  Guarded([&] { taken = cb(p.x(), p.y()); });
  g_contextualClick = saved;
  return taken;
}

}  // namespace

TextArea::TextArea(QWidget* parent) : Control(new QTextEdit(parent)) {
  QTextEdit* e = edit();
  e->setAcceptRichText(false);
  e->setTabChangesFocus(true);
  e->setLineWrapMode(QTextEdit::WidgetWidth);
  // Lines wrap: a vertical scroll bar, always there, and no horizontal one.
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetAreaLook(e);
  QObject::connect(e->document(), &QTextDocument::contentsChange, e, [this](int, int removed, int added) {
    if (styling_ && removed == added) return;  // a style change, not a text change
    astralValid_ = false;
  });
  QObject::connect(e, &QTextEdit::textChanged, e, [this] {
    if (styling_) return;
    TextChanged();
  });
  // Mouse presses in the viewport go to MouseDown.
  Watch(e->viewport(), [this](QEvent* ev) {
    return ev->type() == QEvent::MouseButtonPress && DeliverMouseDown(MouseDown, static_cast<QMouseEvent*>(ev));
  });
  // The keyboard's request for a context menu goes to MenuKey. The
  // platform's own request from the Menu key does not reach an area that
  // keeps no menu of its own, so the keys are read here. That request, which
  // comes before the key, is dropped while the area has a MenuKey: Qt's text
  // area would first scroll the caret into view.
  Watch(e, [this](QEvent* ev) {
    if (ev->type() == QEvent::ContextMenu)
      return static_cast<QContextMenuEvent*>(ev)->reason() == QContextMenuEvent::Keyboard && MenuKey;
    if (ev->type() != QEvent::KeyPress || !MenuKey) return false;
    const auto* k = static_cast<QKeyEvent*>(ev);
    if (k->key() != Qt::Key_Menu && !(k->key() == Qt::Key_F10 && (k->modifiers() & Qt::ShiftModifier)))
      return false;
    Guarded(MenuKey);
    return true;
  });
  // Hiding by code or with its container, while its window stays open on
  // the screen, goes to Hidden.
  Watch(e, [this, e](QEvent* ev) {
    if (ev->type() == QEvent::Hide && !ev->spontaneous() && e->window()->isVisible() && Hidden) Guarded(Hidden);
    return false;
  });
  defaultTabStops_ = e->tabStopDistance();
}

void TextArea::CaretOnScreen(int* x, int* y) const {
  const QPoint at = edit()->viewport()->mapToGlobal(edit()->cursorRect().bottomLeft());
  *x = at.x();
  *y = at.y();
}

namespace {

// The part of a text area's viewport that is on screen, in its own
// coordinates: a window smaller than the area cuts it.
QRect VisiblePart(const QTextEdit* e) {
  const QRect visible = e->viewport()->visibleRegion().boundingRect();
  return visible.isEmpty() ? e->viewport()->rect() : visible;
}

}  // namespace

bool TextArea::CaretInView() const { return VisiblePart(edit()).intersects(edit()->cursorRect()); }

void TextArea::VisibleTopLeftOnScreen(int* x, int* y) const {
  const QPoint at = edit()->viewport()->mapToGlobal(VisiblePart(edit()).topLeft());
  *x = at.x();
  *y = at.y();
}

void TextArea::TextChanged() {
  if (TextChange) Guarded(TextChange);
}

QTextEdit* TextArea::edit() const { return static_cast<QTextEdit*>(w_); }

namespace {

// The document's text, every block end read back as a line feed; unlike
// toPlainText, a no-break space stays what it is. The line separator that
// Shift+Enter types is a line end as well, read back as a line feed as
// toPlainText reads it, so that the text reads as the same text pasted would.
// Each replaces one UTF-16 unit by one, so positions stay as they were.
QString RawText(const QTextDocument* d) {
  QString s = d->toRawText();
  s.replace(QChar(QChar::ParagraphSeparator), QChar(u'\n'));
  s.replace(QChar(QChar::LineSeparator), QChar(u'\n'));
  return s;
}

}  // namespace

Text TextArea::GetText() const { return FromQ(RawText(edit()->document())); }

void TextArea::SetText(const Text& t) {
  astralValid_ = false;
  // Tab stops set for the text before go with it, before the new one is laid out.
  SetTabStopDistance(defaultTabStops_);
  // Text the program puts into an area starts from the area's default look
  // (as does the writer's typing into an area emptied by it); only styles
  // set afterwards change it.
  if (!undoableSets_) {
    // Qt gives the whole new text the style at the writer's caret.
    QTextCursor caret(edit()->document());
    caret.setCharFormat(QTextCharFormat());
    edit()->setTextCursor(caret);
    edit()->setPlainText(ToQ(t));
    return;
  }
  QTextDocument* d = edit()->document();
  const QString q = ToQ(t);
  if (RawText(d) == q) {
    // Nothing to undo, and the history stays as it is; the change is
    // announced all the same, as a set of the same text always is.
    TextChanged();
    return;
  }
  // The old text is replaced by the new as one step of the history.
  QTextCursor c(d);
  c.beginEditBlock();
  c.select(QTextCursor::Document);
  c.removeSelectedText();
  c.setCharFormat(QTextCharFormat());
  c.insertText(q);
  c.endEditBlock();
  edit()->setTextCursor(QTextCursor(d));
}

void TextArea::AppendText(const Text& t) {
  QTextDocument* d = edit()->document();
  QTextCursor c(d);
  c.movePosition(QTextCursor::End);
  // In the area's default look, not in the style of the text before it.
  c.insertText(ToQ(t), QTextCharFormat());
  if (undoableSets_) edit()->setTextCursor(QTextCursor(d));
}

TextArea::EditStep::EditStep(TextArea& area) : cursor_(std::make_unique<QTextCursor>(area.edit()->document())) {
  cursor_->beginEditBlock();
}

TextArea::EditStep::~EditStep() { cursor_->endEditBlock(); }

int TextArea::Utf16Pos(int64_t pos) const {
  if (!astralValid_) {
    astral_.clear();
    const QString s = RawText(edit()->document());
    int64_t cp = 0;
    for (qsizetype i = 0; i < s.size(); ++i, ++cp) {
      if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
        astral_.push_back(cp);
        ++i;
      }
    }
    astralValid_ = true;
  }
  if (pos <= 0) return 0;
  const int64_t before = std::lower_bound(astral_.begin(), astral_.end(), pos) - astral_.begin();
  const int64_t u = pos + before;
  const int64_t max = edit()->document()->characterCount() - 1;  // without the final block end
  return static_cast<int>(std::min(u, max));
}

void TextArea::Format(int64_t start, int64_t length, const std::function<void(QTextCharFormat&)>& set) {
  if (length <= 0 || start < 0) return;
  const int from = Utf16Pos(start), to = Utf16Pos(start + length);
  if (to <= from) return;
  QTextCursor c(edit()->document());
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  QTextCharFormat f;
  set(f);
  styling_ = true;
  c.mergeCharFormat(f);
  styling_ = false;
}

void TextArea::SetStyle(int64_t start, int64_t length, bool bold, uint32_t rgb, int pointSize) {
  Format(start, length, [&](QTextCharFormat& f) {
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setForeground(QColor(QRgb(rgb | 0xFF000000u)));
    if (pointSize > 0) f.setFontPointSize(pointSize);
  });
}

void TextArea::SetBold(int64_t start, int64_t length, bool bold) {
  Format(start, length, [&](QTextCharFormat& f) { f.setFontWeight(bold ? QFont::Bold : QFont::Normal); });
}

void TextArea::SetColor(int64_t start, int64_t length, uint32_t rgb) {
  Format(start, length, [&](QTextCharFormat& f) { f.setForeground(QColor(QRgb(rgb | 0xFF000000u))); });
}

void TextArea::SetPointSize(int64_t start, int64_t length, int pointSize) {
  if (pointSize <= 0) return;
  Format(start, length, [&](QTextCharFormat& f) { f.setFontPointSize(pointSize); });
}

namespace {
// Format of the character at UTF-16 position u (the one after u).
QTextCharFormat FormatAfter(const QTextDocument* d, int u) {
  QTextBlock b = d->findBlock(u);
  if (!b.isValid()) return QTextCharFormat();
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    QTextFragment fr = it.fragment();
    if (fr.position() <= u && u < fr.position() + fr.length()) return fr.charFormat();
  }
  // A line end: the block separator's own format, seen from just after it.
  QTextCursor c(const_cast<QTextDocument*>(d));
  c.setPosition(std::min(u + 1, d->characterCount() - 1));
  return c.charFormat();
}
}  // namespace

bool TextArea::IsBold(int64_t pos) const {
  if (pos < 0 || pos >= Len(GetText())) return FontBold();
  const QTextCharFormat f = FormatAfter(edit()->document(), Utf16Pos(pos));
  if (!f.hasProperty(QTextFormat::FontWeight)) return FontBold();
  return f.fontWeight() >= QFont::Bold;
}

uint32_t TextArea::ColorAt(int64_t pos) const {
  const uint32_t def = edit()->palette().color(QPalette::Text).rgb() & 0xFFFFFFu;
  if (pos < 0 || pos >= Len(GetText())) return def;
  const QTextCharFormat f = FormatAfter(edit()->document(), Utf16Pos(pos));
  if (!f.hasProperty(QTextFormat::ForegroundBrush)) return def;
  return f.foreground().color().rgb() & 0xFFFFFFu;
}

int TextArea::PointSizeAt(int64_t pos) const {
  const int def = static_cast<int>(edit()->document()->defaultFont().pointSizeF());
  if (pos < 0 || pos >= Len(GetText())) return def;
  const QTextCharFormat f = FormatAfter(edit()->document(), Utf16Pos(pos));
  if (!f.hasProperty(QTextFormat::FontPointSize)) return def;
  return static_cast<int>(f.fontPointSize());
}

bool TextArea::FontBold() const { return edit()->document()->defaultFont().bold(); }

void TextArea::SetFontBold(bool on) {
  QFont f = edit()->document()->defaultFont();
  f.setBold(on);
  edit()->document()->setDefaultFont(f);
  // Turning bold off for the area also clears bold ranges, as the area's
  // own attribute covers all of its text.
  QTextCursor c(edit()->document());
  c.select(QTextCursor::Document);
  QTextCharFormat cf;
  cf.setFontWeight(on ? QFont::Bold : QFont::Normal);
  styling_ = true;
  c.mergeCharFormat(cf);
  styling_ = false;
}

Text TextArea::FontName() const { return FromQ(edit()->document()->defaultFont().family()); }
void TextArea::SetFontName(const Text& name) {
  QFont f = edit()->document()->defaultFont();
  f.setFamily(ToQ(name));
  edit()->document()->setDefaultFont(f);
}
int TextArea::FontSize() const { return static_cast<int>(edit()->document()->defaultFont().pointSizeF()); }
void TextArea::SetFontSize(int points) {
  QFont f = edit()->document()->defaultFont();
  f.setPointSizeF(points > 0 ? points : QApplication::font().pointSizeF());
  edit()->document()->setDefaultFont(f);
}

bool TextArea::ReadOnly() const { return edit()->isReadOnly(); }
void TextArea::SetReadOnly(bool ro) { edit()->setReadOnly(ro); }

bool TextArea::SpellChecking() const { return spelling_ != nullptr; }
void TextArea::SetSpellChecking(bool on) {
  if (on == (spelling_ != nullptr)) return;
  if (on) {
    spelling_ = StartSpellChecking(edit());
  } else {
    StopSpellChecking(spelling_);
    spelling_ = nullptr;
  }
}

double TextArea::TabStopDistance() const { return edit()->tabStopDistance(); }
void TextArea::SetTabStopDistance(double pixels) {
  // Qt lays nothing out again when the distance stays what it is.
  edit()->setTabStopDistance(pixels);
}

double TextArea::TextWidth(int64_t start, int64_t length) const {
  if (length <= 0 || start < 0) return 0;
  const int from = Utf16Pos(start), to = Utf16Pos(start + length);
  if (to <= from) return 0;
  QTextDocument* d = edit()->document();
  const QFont font = FormatAfter(d, from).font().resolve(d->defaultFont());
  QTextCursor c(d);
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  return QFontMetricsF(font, edit()->viewport()).horizontalAdvance(c.selectedText());
}

int TextArea::ScrollPosition() const {
  QTextDocument* d = edit()->document();
  const qreal y = edit()->verticalScrollBar()->value() + d->documentMargin() + 1;
  const int pos = d->documentLayout()->hitTest(QPointF(d->documentMargin() + 1, y), Qt::FuzzyHit);
  if (pos < 0) return 0;
  const QTextBlock b = d->findBlock(pos);
  if (!b.isValid() || !b.layout()) return 0;
  const QTextLine line = b.layout()->lineForTextPosition(pos - b.position());
  return b.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0);
}

void TextArea::SetScrollPosition(int line) {
  QScrollBar* sb = edit()->verticalScrollBar();
  if (line < 0) {
    // The end of the content in view. Qt lays a long text out in steps and
    // widens the scroll range as it goes: the whole text is laid out now and
    // the area told its full size, so that the range reaches the end.
    QAbstractTextDocumentLayout* layout = edit()->document()->documentLayout();
    emit layout->documentSizeChanged(layout->documentSize());
    sb->setValue(sb->maximum());
    return;
  }
  if (line == 0) {
    sb->setValue(0);
    return;
  }
  QTextDocument* d = edit()->document();
  QTextBlock b = d->findBlockByLineNumber(line);
  if (!b.isValid()) {
    sb->setValue(sb->maximum());
    return;
  }
  const QRectF r = d->documentLayout()->blockBoundingRect(b);
  int y = static_cast<int>(r.top());
  if (b.layout()) {
    QTextLine l = b.layout()->lineAt(line - b.firstLineNumber());
    if (l.isValid()) y += static_cast<int>(l.y());
  }
  sb->setValue(y);
}

// ---- TextField ----

TextField::TextField(QWidget* parent) : Control(new QLineEdit(parent)) {
  // No limit on the number of characters (Qt's own stops at 32,767).
  lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  QObject::connect(lineEdit(), &QLineEdit::textChanged, lineEdit(), [this] {
    if (TextChange) Guarded(TextChange);
  });
}
QLineEdit* TextField::lineEdit() const { return static_cast<QLineEdit*>(w_); }
Text TextField::GetText() const { return FromQ(lineEdit()->text()); }
void TextField::SetText(const Text& t) { lineEdit()->setText(ToQ(t)); }

// ---- Label ----

Label::Label(QWidget* parent) : Control(new QLabel(parent)) {
  label()->setTextFormat(Qt::PlainText);
  label()->setTextInteractionFlags(Qt::NoTextInteraction);
}
QLabel* Label::label() const { return static_cast<QLabel*>(w_); }
Text Label::GetText() const { return FromQ(label()->text()); }
void Label::SetText(const Text& t) { label()->setText(ToQ(t)); }
Text Label::FontName() const { return FromQ(label()->font().family()); }
void Label::SetFontName(const Text& name) {
  QFont f = label()->font();
  f.setFamily(ToQ(name));
  label()->setFont(f);
}
int Label::FontSize() const { return static_cast<int>(label()->font().pointSizeF()); }
void Label::SetFontSize(int points) {
  QFont f = label()->font();
  f.setPointSizeF(points > 0 ? points : QApplication::font().pointSizeF());
  label()->setFont(f);
}
bool Label::Bold() const { return label()->font().bold(); }
void Label::SetBold(bool on) {
  QFont f = label()->font();
  f.setBold(on);
  label()->setFont(f);
}
Alignment Label::GetAlignment() const {
  const Qt::Alignment a = label()->alignment() & Qt::AlignHorizontal_Mask;
  if (a & Qt::AlignHCenter) return Alignment::Center;
  if (a & Qt::AlignRight) return Alignment::Right;
  return Alignment::Left;
}
void Label::SetAlignment(Alignment a) {
  Qt::Alignment h = Qt::AlignLeft;
  if (a == Alignment::Center) h = Qt::AlignHCenter;
  if (a == Alignment::Right) h = Qt::AlignRight;
  label()->setAlignment(h | Qt::AlignVCenter);
}
uint32_t Label::TextColor() const { return label()->palette().color(QPalette::WindowText).rgb() & 0xFFFFFFu; }
void Label::SetTextColor(uint32_t rgb) {
  QPalette p = label()->palette();
  p.setColor(QPalette::WindowText, QColor(QRgb(rgb | 0xFF000000u)));
  label()->setPalette(p);
}

// ---- PushButton ----

PushButton::PushButton(QWidget* parent) : Control(new QPushButton(parent)) {
  button()->setAutoDefault(false);
  QObject::connect(button(), &QPushButton::clicked, button(), [this] {
    if (InMainPause()) {
      // A click inside a pause is a press after it, if the button is still
      // there and enabled then.
      detail::HoldBack([this, b = QPointer<QPushButton>(button())] {
        if (b) Push();
      });
      return;
    }
    if (Action) Guarded(Action);
  });
}
QPushButton* PushButton::button() const { return static_cast<QPushButton*>(w_); }
Text PushButton::Caption() const { return FromQ(button()->text()); }
void PushButton::SetCaption(const Text& t) { button()->setText(ToQ(t)); }
void PushButton::SetFontName(const Text& name) {
  QFont f = button()->font();
  f.setFamily(ToQ(name));
  button()->setFont(f);
}
void PushButton::SetDefault(bool on) { button()->setDefault(on); }
void PushButton::Push() {
  if (!button()->isEnabled()) return;
  if (Action) Guarded(Action);
}

// ---- CheckBox ----

CheckBox::CheckBox(QWidget* parent) : Control(new QCheckBox(parent)) {
  auto* b = static_cast<QCheckBox*>(w_);
  QObject::connect(b, &QCheckBox::toggled, b, [this] {
    if (Action) Guarded(Action);
  });
}
Text CheckBox::Caption() const { return FromQ(static_cast<QCheckBox*>(w_)->text()); }
void CheckBox::SetCaption(const Text& t) { static_cast<QCheckBox*>(w_)->setText(ToQ(t)); }
bool CheckBox::Value() const { return static_cast<QCheckBox*>(w_)->isChecked(); }
void CheckBox::SetValue(bool on) { static_cast<QCheckBox*>(w_)->setChecked(on); }

// ---- RadioButton ----

RadioButton::RadioButton(QWidget* parent) : Control(new QRadioButton(parent)) {
  QObject::connect(radio(), &QRadioButton::toggled, radio(), [this](bool on) {
    if (on && Action) Guarded(Action);
  });
}
QRadioButton* RadioButton::radio() const { return static_cast<QRadioButton*>(w_); }
Text RadioButton::Caption() const { return FromQ(radio()->text()); }
void RadioButton::SetCaption(const Text& t) { radio()->setText(ToQ(t)); }
bool RadioButton::Value() const { return radio()->isChecked(); }
void RadioButton::SetValue(bool on) {
  if (on) {
    radio()->setChecked(true);
    return;
  }
  // Qt will not clear the checked button of an exclusive set by itself.
  const bool exclusive = radio()->autoExclusive();
  radio()->setAutoExclusive(false);
  radio()->setChecked(false);
  radio()->setAutoExclusive(exclusive);
}

// ---- GroupBox ----

GroupBox::GroupBox(QWidget* parent) : Control(new QGroupBox(parent)) {}
Text GroupBox::Caption() const { return FromQ(static_cast<QGroupBox*>(w_)->title()); }
void GroupBox::SetCaption(const Text& t) { static_cast<QGroupBox*>(w_)->setTitle(ToQ(t)); }
void GroupBox::SetFontName(const Text& name) {
  QFont f = w_->font();
  f.setFamily(ToQ(name));
  w_->setFont(f);
}

// ---- TabPanel ----

TabPanel::TabPanel(QWidget* parent, const std::vector<Text>& pages) : Control(new QWidget(parent)) {
  bar_ = new QTabBar(w_);
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  frame_ = new QWidget(w_);
  frame_->setObjectName("fw_tabpanel_frame");
  frame_->setAutoFillBackground(true);
  for (const Text& caption : pages) {
    bar_->addTab(ToQ(caption));
    QWidget* page = new QWidget(frame_);
    page->setVisible(pages_.empty());
    pages_.push_back(page);
  }
  // The tab bar, the page frame and the pages stay fitted to the panel.
  Watch(w_, [this](QEvent* e) {
    if (e->type() == QEvent::Resize) Relayout();
    return false;
  });
  QObject::connect(bar_, &QTabBar::tabBarClicked, bar_, [this](int index) {
    // A click on another tab is announced by the change of the selection.
    if (index >= 0 && index == bar_->currentIndex() && Change) Guarded(Change);
  });
  QObject::connect(bar_, &QTabBar::currentChanged, bar_, [this](int index) {
    for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(static_cast<int>(i) == index);
    if (Change && !quiet_) Guarded(Change);
  });
  Relayout();
}

void TabPanel::Relayout() {
  const int tabH = bar_->sizeHint().height();
  bar_->setGeometry(0, 0, w_->width(), tabH);
  frame_->setGeometry(0, tabH, w_->width(), std::max(0, w_->height() - tabH));
  for (QWidget* p : pages_) p->setGeometry(0, 0, frame_->width(), frame_->height());
}

int TabPanel::PageCount() const { return static_cast<int>(pages_.size()); }
QWidget* TabPanel::Page(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return pages_[static_cast<size_t>(index)];
}
Text TabPanel::Caption(int index) const { return FromQ(bar_->tabText(index)); }
int TabPanel::Value() const { return bar_->currentIndex(); }
void TabPanel::SetValue(int index) {
  if (index < 0 || index >= PageCount()) return;
  bar_->setCurrentIndex(index);
}
void TabPanel::SetValueQuietly(int index) {
  const bool wasQuiet = quiet_;
  quiet_ = true;
  SetValue(index);
  quiet_ = wasQuiet;
}
QTabBar* TabPanel::tabBar() const { return bar_; }

}  // namespace fw
