#include "framework/controls.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace fw {

Control::Control(QWidget* w) : w_(w) {}
Control::~Control() = default;

int Control::Left() const { return w_->x(); }
int Control::Top() const { return w_->y(); }
int Control::Width() const { return w_->width(); }
int Control::Height() const { return w_->height(); }
void Control::SetLeft(int v) { w_->move(v, w_->y()); }
void Control::SetTop(int v) { w_->move(w_->x(), v); }
void Control::SetWidth(int v) { w_->resize(v, w_->height()); }
void Control::SetHeight(int v) { w_->resize(w_->width(), v); }
void Control::SetGeometry(int left, int top, int width, int height) {
  w_->setGeometry(left, top, width, height);
}
bool Control::Visible() const { return !w_->isHidden(); }
void Control::SetVisible(bool v) { w_->setVisible(v); }
bool Control::Enabled() const { return w_->isEnabled(); }
void Control::SetEnabled(bool v) { w_->setEnabled(v); }

namespace {

// UTF-16 offset of code-point position pos in t.
int Utf16Pos(const Text& t, int64_t pos) {
  int64_t n = std::min<int64_t>(pos, Len(t));
  int64_t u = 0;
  for (int64_t i = 0; i < n; ++i) u += t[static_cast<size_t>(i)] > 0xFFFF ? 2 : 1;
  return static_cast<int>(u);
}

}  // namespace

TextArea::TextArea(QWidget* parent) : Control(new QTextEdit(parent)) {
  edit()->setAcceptRichText(false);
  QObject::connect(edit(), &QTextEdit::textChanged, [this] {
    if (TextChange) TextChange();
  });
}

QTextEdit* TextArea::edit() const { return static_cast<QTextEdit*>(w_); }

Text TextArea::GetText() const { return FromQ(edit()->toPlainText()); }

void TextArea::SetText(const Text& t) { edit()->setPlainText(ToQ(t)); }

void TextArea::AppendText(const Text& t) {
  QTextCursor c(edit()->document());
  c.movePosition(QTextCursor::End);
  c.insertText(ToQ(t));
}

void TextArea::SetStyle(int64_t start, int64_t length, bool bold, uint32_t rgb, int pointSize) {
  if (length <= 0) return;
  const Text t = GetText();
  QTextCursor c(edit()->document());
  c.setPosition(Utf16Pos(t, start));
  c.setPosition(Utf16Pos(t, start + length), QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  f.setForeground(QColor(QRgb(rgb)));
  f.setFontPointSize(pointSize);
  c.mergeCharFormat(f);
}

void TextArea::SetBold(int64_t start, int64_t length, bool bold) {
  if (length <= 0) return;
  const Text t = GetText();
  QTextCursor c(edit()->document());
  c.setPosition(Utf16Pos(t, start));
  c.setPosition(Utf16Pos(t, start + length), QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  c.mergeCharFormat(f);
}

namespace {
QTextCharFormat FormatAt(const QTextEdit* e, const Text& t, int64_t pos) {
  QTextCursor c(e->document());
  // The format of the character at pos is the one seen after it.
  c.setPosition(Utf16Pos(t, pos + 1));
  return c.charFormat();
}
}  // namespace

bool TextArea::IsBold(int64_t pos) const {
  return FormatAt(edit(), GetText(), pos).fontWeight() >= QFont::Bold;
}
uint32_t TextArea::ColorAt(int64_t pos) const {
  return FormatAt(edit(), GetText(), pos).foreground().color().rgb() & 0xFFFFFFu;
}
int TextArea::PointSizeAt(int64_t pos) const {
  return static_cast<int>(FormatAt(edit(), GetText(), pos).fontPointSize());
}

bool TextArea::ReadOnly() const { return edit()->isReadOnly(); }
void TextArea::SetReadOnly(bool ro) { edit()->setReadOnly(ro); }
int TextArea::ScrollPosition() const { return edit()->verticalScrollBar()->value(); }
void TextArea::SetScrollPosition(int v) { edit()->verticalScrollBar()->setValue(v); }

}  // namespace fw
