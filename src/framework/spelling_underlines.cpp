/*
 * Keeps each paragraph's misspelled ranges as the block's user data and paints them as red waves
 * from a child widget laid over the text area's viewport. A paint walks the paragraphs in the
 * painted area, skips to the first line inside it, finds the first word that ends on or after that
 * line, and draws a wave under each part of each word on each line it covers. Positions pass
 * through LayoutText, so an input method's composing text shifts the words after it. Left-to-right
 * lines are measured from their characters, with a cache when the document has one font; other
 * lines are measured from their glyph runs.
 */
#include "framework/spelling_underlines.h"

#include "framework/spelling_cost.h"
#include "framework/text_layout_search.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <climits>

namespace fw::spelling {

Misspellings* MisspellingsOf(const QTextBlock& b) { return dynamic_cast<Misspellings*>(b.userData()); }

void SetMisspellings(QTextBlock b, Ranges r) {
  // Non-empty ranges overwrite the paragraph's existing object in place; empty ones, or a
  // paragraph with none yet, go through setUserData, so empty ranges leave the block with no user
  // data.
  if (Misspellings* m = MisspellingsOf(b); m && !r.empty()) {
    m->ranges = std::move(r);
  } else {
    b.setUserData(r.empty() ? nullptr : new Misspellings(std::move(r)));  // owned by the block
  }
}

// Geometry is taken once, here; the widget stays there until Follow is called again.
Underlines::Underlines(QTextEdit* e) : QWidget(e), edit_(e) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  Follow();
  show();
  // Raised so that it lies in front of the viewport, its sibling, and is painted after it.
  raise();
}
void Underlines::Follow() { setGeometry(edit_->viewport()->geometry()); }

// A paragraph's text as its layout holds it: an input method's composing
// text, shown but not part of the document yet, lies inside it, and the
// text after it is laid out that much further on.
class LayoutText {
 public:
  explicit LayoutText(const QTextBlock& b)
      : d_(b.document()), start_(b.position()), composing_(b.layout()->preeditAreaText()),
        at_(composing_.isEmpty() ? INT_MAX : b.layout()->preeditAreaPosition()) {}
  // Where a position of the paragraph's text lies in the layout's; a word's
  // end right before the composing text stays before it.
  int Start(int pos) const { return pos >= at_ ? pos + int(composing_.size()) : pos; }
  // Example: composing "ab" at 3. Start(3) is 5, so a word starting at 3 lies after the composing
  // text, while End(3) stays 3, so a word ending at 3 stays before it.
  int End(int pos) const { return pos > at_ ? pos + int(composing_.size()) : pos; }
  // The layout's character at i.
  QChar at(int i) const {
    // Before the composing text the document is read directly, inside it the composing string,
    // after it the document again with the composing length taken off.
    if (i < at_) return d_->characterAt(start_ + i);
    if (i < at_ + composing_.size()) return composing_.at(i - at_);
    return d_->characterAt(start_ + i - int(composing_.size()));
  }

 private:
  const QTextDocument* d_;
  int start_;
  QString composing_;
  int at_;
};

QRect Underlines::Lines(const QTextBlock& b, int from, int to) const {
  const QTextLayout* l = b.layout();
  // A paragraph not laid out yet has no lines and gets an empty rectangle.
  if (l->lineCount() == 0) return {};
  const LayoutText text(b);
  from = text.Start(from);
  to = std::max(from, text.End(to));
  // The last line is found from to - 1, so a range ending exactly at the start of a line belongs
  // to the line before it; max(from, ...) keeps an empty range on from's line.
  const QTextLine first = l->lineAt(LineOf(l, from)), last = l->lineAt(LineOf(l, std::max(from, to - 1)));
  const qreal top = Offset().y() + l->position().y();
  // The rectangle spans the whole width, and 4 extra pixels cover the wave drawn below the last
  // line's baseline.
  return QRect(0, static_cast<int>(top + first.y()), width(),
               static_cast<int>(last.y() - first.y() + last.height()) + 4);
}

void Underlines::paintEvent(QPaintEvent* ev) {
  const Busy busy;
  const QTextDocument* d = edit_->document();
  const QPointF offset = Offset();
  // The painted rectangle in document coordinates, which the layouts use.
  const QRectF area = QRectF(ev->rect()).translated(-offset);
  QPainter p(this);
  p.setClipRect(ev->rect());
  const std::optional<QFont> oneFont = OneFont(d);
  ForShown(d, area.top(), area.bottom(), [&](const QTextBlock& b) {
    const Misspellings* m = MisspellingsOf(b);
    if (!m) return;
    const Ranges& words = m->ranges;
    const QTextLayout* l = b.layout();
    const LayoutText text(b);
    const QPointF at = l->position() + offset;
    // Only the lines in the painted area, and the words on them.
    const int firstLine = FirstLineBelow(l, area.top() - l->position().y());
    const QTextLine top = l->lineAt(firstLine);
    // Ranges are in order, so the words ending at or before the top line's start, which all lie on
    // earlier lines, are skipped by a binary search.
    auto word = std::lower_bound(words.begin(), words.end(), top.textStart(), [&](const std::pair<int, int>& w, int pos) {
      return text.End(w.first + w.second) <= pos;
    });
    for (; word != words.end(); ++word) {
      const int start = text.Start(word->first), end = text.End(word->first + word->second);
      for (int i = std::max(firstLine, LineOf(l, start)); i < l->lineCount(); ++i) {
        const QTextLine line = l->lineAt(i);
        if (line.textStart() >= end) break;
        // The wave sits below the baseline: half the descent, but never less than 1.5 pixels.
        const qreal y = at.y() + line.y() + line.ascent() + std::max<qreal>(1.5, line.descent() / 2);
        // This return ends only this paragraph's lambda call; the paragraphs after it are still
        // offered by ForShown.
        if (y - 4 > ev->rect().bottom()) return;  // below the painted area: so are the words after it
        WaveUnder(p, b, text, line, start, end - start, oneFont, at.x(), y);
      }
    }
  });
}

QPointF Underlines::Offset() const {
  // Negative scroll values: a document point plus this gives the viewport point.
  return QPointF(-edit_->horizontalScrollBar()->value(), -edit_->verticalScrollBar()->value());
}

std::optional<QFont> Underlines::OneFont(const QTextDocument* d) {
  std::optional<QTextCharFormat> format;
  for (const QTextFormat& f : d->allFormats()) {
    if (!f.isCharFormat()) continue;
    // A second character format means the text may mix fonts, so no single font describes it.
    if (format) return std::nullopt;
    format = f.toCharFormat();
  }
  const Qt::Alignment align = d->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
  // An alignment of 0 counts as left; centred, right or justified text is placed by the layout and
  // cannot be measured from the line start.
  if (align != Qt::AlignLeft && align != 0) return std::nullopt;
  return format ? format->font().resolve(d->defaultFont()) : d->defaultFont();
}

void Underlines::WaveUnder(QPainter& p, const QTextBlock& b, const LayoutText& text, const QTextLine& line, int start,
                           int length, const std::optional<QFont>& oneFont, qreal x, qreal y) {
  const int from = std::max(start, line.textStart());
  const int to = std::min(start + length, line.textStart() + line.textLength());
  if (from >= to) return;
  // Alignment values at or below AlignLeft are only 0 and AlignLeft itself.
  if (b.textDirection() == Qt::LeftToRight &&
      (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask) <= Qt::AlignLeft) {
    // The line up to the end of the word: whether it is left to right
    // only, and a fingerprint of it to find it measured.
    const int lineStart = line.textStart(), n = to - lineStart;
    uint64_t fingerprint = 14695981039346656037ull;  // FNV-1a
    bool plain = true, tab = false;
    // The scan stops at the first character not laid out left to right, sending the line to the
    // glyph-run path.
    for (int i = 0; i < n && plain; ++i) {
      const QChar ch = text.at(lineStart + i);
      fingerprint = (fingerprint ^ ch.unicode()) * 1099511628211ull;
      plain = LeftToRight(ch);
      tab = tab || ch == u'\t';
    }
    if (plain) {
      // A tab's width depends on where it stands, so lines with one are measured by the layout's
      // cursorToX instead of font metrics.
      if (oneFont && !tab) {
        // The key holds the word's start relative to the line, so one measured line serves every
        // word on it.
        const auto [left, right] = Measured(*oneFont, {fingerprint, n, from - line.textStart()}, b.document(), text, lineStart);
        Wave(p, x + line.x() + left, x + line.x() + right, y);
      } else {
        Wave(p, x + line.cursorToX(from), x + line.cursorToX(to), y);
      }
      return;
    }
  }
  std::vector<std::pair<qreal, qreal>> spans;
  for (const QGlyphRun& run : line.glyphRuns(from, to - from)) {
    const QRectF r = run.boundingRect();
    if (r.width() > 0) spans.emplace_back(r.left(), r.right());
  }
  std::sort(spans.begin(), spans.end());
  for (size_t i = 0; i < spans.size();) {
    qreal left = spans[i].first, right = spans[i].second;
    // Sorted spans closer than half a pixel are merged. Example: (10, 20) and (20.3, 30) give one
    // wave from 10 to 30.
    for (++i; i < spans.size() && spans[i].first <= right + 0.5; ++i) right = std::max(right, spans[i].second);
    Wave(p, x + left, x + right, y);
  }
}

std::pair<qreal, qreal> Underlines::Measured(const QFont& font, const Measure& m, const QTextDocument* d,
                                             const LayoutText& layoutText, int lineStart) {
  // The cache is thrown away when the font changes or once it holds more than 4,096 entries, which
  // bounds its size.
  if (font != measuredFont_ || measured_.size() > 4096) {
    measured_.clear();
    measuredFont_ = font;
  }
  if (const auto it = measured_.find(m); it != measured_.end()) return it->second;
  QString text(m.length, Qt::Uninitialized);
  for (int i = 0; i < m.length; ++i) text[i] = layoutText.at(lineStart + i);
  QPaintDevice* device = d->documentLayout()->paintDevice();
  // Metrics of the layout's paint device, when it has one, match the resolution the text is laid
  // out for.
  const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
  // Left is the advance of the line's text before the word; right adds the advance from the word
  // start to the end of the measured text.
  const qreal left = metrics.horizontalAdvance(text.left(m.from));
  return measured_[m] = {left, left + metrics.horizontalAdvance(text.mid(m.from))};
}

bool Underlines::LeftToRight(QChar ch) {
  switch (ch.direction()) {
    // Strong left-to-right, numbers, separators, blanks, other neutrals and non-spacing marks;
    // every other class, right-to-left letters and embedding, override or isolate marks, gives
    // false.
    case QChar::DirL: case QChar::DirEN: case QChar::DirES: case QChar::DirET: case QChar::DirCS:
    case QChar::DirNSM: case QChar::DirBN: case QChar::DirB: case QChar::DirS: case QChar::DirWS:
    case QChar::DirON:
      return true;
    default:
      return false;
  }
}

void Underlines::Wave(QPainter& p, qreal x1, qreal x2, qreal y) {
  constexpr int kPeriod = 4, kHeight = 5;
  const qreal dpr = devicePixelRatioF();
  // The tile is rebuilt when the device pixel ratio changes, for example on a screen of another
  // density, so it stays sharp.
  if (tile_.isNull() || tile_.devicePixelRatio() != dpr) {
    tile_ = QPixmap(QSize(kPeriod, kHeight) * dpr);
    tile_.setDevicePixelRatio(dpr);
    tile_.fill(Qt::transparent);
    QPainter t(&tile_);
    t.setRenderHint(QPainter::Antialiasing);
    t.setPen(QPen(QColor(Qt::red), 1));
    constexpr qreal kMid = kHeight / 2.0, kAmplitude = 1.5;
    QPainterPath path(QPointF(0, kMid));
    path.quadTo(1, kMid - kAmplitude, 2, kMid);
    path.quadTo(3, kMid + kAmplitude, 4, kMid);
    t.drawPath(path);
  }
  // Tiling repeats the one period across the word's width, centred vertically on y.
  p.drawTiledPixmap(QRectF(x1, y - kHeight / 2.0, x2 - x1, kHeight), tile_);
}

}  // namespace fw::spelling
