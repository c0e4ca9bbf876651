// How the spell checking (framework/spelling.h) shows what it found: the
// misspelled words of a paragraph kept with the paragraph, and a widget over
// a text area's viewport that paints their underlines.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class QPainter;
class QTextDocument;
class QTextEdit;

namespace fw::spelling {

class LayoutText;

// Misspelled words of a paragraph: start and length in UTF-16 units, in
// order.
using Ranges = std::vector<std::pair<int, int>>;

// The misspelled words of a paragraph that has any, kept with the paragraph
// (a block's user data is no part of its text, formats or rich text, and
// goes with the paragraph; when a paragraph is split or joined, Qt keeps it
// with the part the paragraph starts with).
struct Misspellings : QTextBlockUserData {
  explicit Misspellings(Ranges r) : ranges(std::move(r)) {}
  Ranges ranges;
};

Misspellings* MisspellingsOf(const QTextBlock& b);

// Gives the paragraph these ranges; none takes them away.
void SetMisspellings(QTextBlock b, Ranges r);

// Draws the underlines over the text area's viewport: a transparent widget
// in front of it that takes no input. Painting over the text, rather than
// giving the text a format, leaves Qt's layout of the text alone: a format
// of the laid-out lines makes Qt lay out a long text again from the changed
// paragraph to its end, for every paragraph that gets or loses one. It is
// painted whenever the viewport under it is, scrolled or not.
class Underlines : public QWidget {
 public:
  explicit Underlines(QTextEdit* e);
  // Covers the viewport where it is now.
  void Follow();
  // Where the paragraph's text from `from` to `to` (UTF-16) is shown: its
  // whole lines, the wave below the last one included.
  QRect Lines(const QTextBlock& b, int from, int to) const;

 protected:
  void paintEvent(QPaintEvent* ev) override;

 private:
  // A word on a line, as measured: the line's text up to the word's end
  // (its fingerprint and length) and where the word starts in it.
  struct Measure {
    uint64_t text;
    int length, from;
    bool operator==(const Measure& o) const { return text == o.text && length == o.length && from == o.from; }
  };
  struct MeasureHash {
    size_t operator()(const Measure& m) const { return m.text ^ (size_t(m.length) << 20) ^ size_t(m.from); }
  };

  QPointF Offset() const;
  // The document's one font, where all its text has the one character
  // format and lies left-aligned (the text areas that take plain text):
  // its lines can then be measured without Qt's layout, which shapes a long
  // stretch of text (thousands of characters) to tell where a position of a
  // line is shown, every time the text changed.
  static std::optional<QFont> OneFont(const QTextDocument* d);
  // The wave under the part of a word that lies on the line: from the left
  // edge to the right edge of each stretch of it shown side by side. Where
  // the line may hold text of both directions, the word's two ends in the
  // text may come out in either order on the screen, and where two runs of
  // opposite direction meet a position has two places: its glyphs tell
  // where it is. A line of left-to-right text only (most lines) is measured
  // by its characters. start and length: in the layout's text.
  void WaveUnder(QPainter& p, const QTextBlock& b, const LayoutText& text, const QTextLine& line, int start,
                 int length, const std::optional<QFont>& oneFont, qreal x, qreal y);
  // Where the word lies, left and right, from the start of its line in the
  // font. Kept for the next paints: a key changes one line, and every other
  // line shown keeps its text.
  std::pair<qreal, qreal> Measured(const QFont& font, const Measure& m, const QTextDocument* d,
                                   const LayoutText& text, int lineStart);
  // Whether a character is laid out left to right in a left-to-right
  // paragraph whatever its neighbours: no right-to-left character and no
  // direction mark.
  static bool LeftToRight(QChar ch);
  // The spelling underline: a red wave along the baseline from x1 to x2,
  // one period of it drawn once and laid side by side (stroking the curve
  // for every word of every paint costs more than the rest of the paint).
  void Wave(QPainter& p, qreal x1, qreal x2, qreal y);

  QPixmap tile_;
  std::unordered_map<Measure, std::pair<qreal, qreal>, MeasureHash> measured_;
  QFont measuredFont_;
  QTextEdit* edit_;
};

}  // namespace fw::spelling
