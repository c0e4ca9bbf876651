#include "framework/spelling.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/spell_dictionary.h"

namespace fw {

namespace {

// A change of up to this many characters is checked at once; a longer one
// in slices, after the area has shown it (or this long after, when the area
// is not painted).
constexpr int kAtOnceChars = 4000;
constexpr int kAfterLongChangeMs = 100;
// The latest time after the first area switched checking on at which the
// dictionary is loaded, drawn or not.
constexpr int kLoadLatestMs = 1000;
// Longest stretch of checking in one turn of the event loop.
constexpr int64_t kSliceNs = 4'000'000;
// Longer runs of letters are no words.
constexpr int kLongestWord = 100;
// The most of a paragraph's text read at a time.
constexpr int kPiece = 4096;

int64_t wordsChecked = 0;
int64_t busyNs = 0;  // time spent checking and drawing underlines

// Adds the time from here to the end of the scope to busyNs, once however
// deep such scopes nest.
class Busy {
 public:
  Busy() : outer_(depth_++ == 0) {
    if (outer_) t_.start();
  }
  ~Busy() {
    --depth_;
    if (outer_) busyNs += t_.nsecsElapsed();
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  static inline int depth_ = 0;
  bool outer_;
  QElapsedTimer t_;
};

std::function<int64_t()>& SliceClock() {
  static std::function<int64_t()> clock;
  return clock;
}

int64_t Now() {
  if (SliceClock()) return SliceClock()();
  static QElapsedTimer t;
  if (!t.isValid()) t.start();
  return t.nsecsElapsed();
}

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

Misspellings* MisspellingsOf(const QTextBlock& b) { return dynamic_cast<Misspellings*>(b.userData()); }

// Gives the paragraph these ranges; none takes them away.
void SetMisspellings(QTextBlock b, Ranges r) {
  if (Misspellings* m = MisspellingsOf(b); m && !r.empty()) {
    m->ranges = std::move(r);
  } else {
    b.setUserData(r.empty() ? nullptr : new Misspellings(std::move(r)));  // owned by the block
  }
}

// ---- words ----

// The code point at i and its length in UTF-16 units.
char32_t At(QStringView s, int i, int* units) {
  const QChar c = s.at(i);
  if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
    *units = 2;
    return QChar::surrogateToUcs4(c, s.at(i + 1));
  }
  *units = 1;
  return c.unicode();
}

bool IsWordChar(char32_t c) { return QChar::isLetterOrNumber(c) || QChar::isMark(c); }

bool IsApostrophe(char32_t c) { return c == U'\'' || c == U'\u2019' || c == U'\u02BC'; }
bool IsHyphen(char32_t c) { return c == U'-' || c == U'\u2010' || c == U'\u2011'; }

// A stretch of text without blanks that is a web or mail address.
bool IsAddress(QStringView chunk) {
  if (chunk.contains(u"://") || chunk.contains(u'@')) return true;
  while (!chunk.isEmpty() && !chunk.front().isLetterOrNumber()) chunk = chunk.mid(1);
  return chunk.startsWith(u"www.", Qt::CaseInsensitive);
}

bool IsProgramName(QStringView word) {
  if (word.size() > 2 && word.at(word.size() - 1) == u's' && IsApostrophe(word.at(word.size() - 2).unicode()))
    word.chop(2);  // the possessive
  return word.compare(u"Quillora", Qt::CaseInsensitive) == 0;
}

// The word as the dictionary spells it: straight apostrophes, plain hyphens.
std::string ForDictionary(QStringView word) {
  QString w = word.toString();
  for (QChar& c : w) {
    if (IsApostrophe(c.unicode())) c = u'\'';
    else if (IsHyphen(c.unicode())) c = u'-';
  }
  return w.toStdString();
}

// What one run of joined word characters holds.
struct Word {
  int start = 0, end = 0;  // UTF-16 positions in the stretch
  bool number = false, stop = false, latin = false, lower = false;
  int letters = 0;
};

// Whether the word is left alone whatever the dictionary says.
bool LeftAlone(const Word& w, QStringView text) {
  if (w.end - w.start > kLongestWord || w.number || w.stop || !w.latin) return true;
  if (!w.lower && w.letters > 1) return true;  // an acronym
  return IsProgramName(text);
}

// Whether the full stop at `stop` ends a sentence whose next one starts
// right after it, with no blank: at least two letters or digits since the
// last join before it, and a capital followed by a small letter after it.
// "recieve.The" and "2020.Then" are two words; "U.S.", "Ph.D.", "e.g." and
// "data.csv" stay one.
bool EndsSentence(QStringView s, int runStart, int stop) {
  if (stop - runStart < 2) return false;
  int units = 1;
  const int n = static_cast<int>(s.size());
  if (stop + 1 >= n || !QChar::isUpper(At(s, stop + 1, &units))) return false;
  const int next = stop + 1 + units;
  return next < n && QChar::isLower(At(s, next, &units));
}

// Calls fn(word) for every word of a stretch without blanks, in order, until
// it returns false.
template <typename Fn>
void ForWords(QStringView s, Fn fn) {
  const int n = static_cast<int>(s.size());
  int j = 0;
  while (j < n) {
    int units = 1;
    char32_t c = At(s, j, &units);
    if (!IsWordChar(c)) {
      j += units;
      continue;
    }
    Word w;
    w.start = j;
    for (;;) {
      // Word characters...
      const int runStart = j;
      while (j < n) {
        c = At(s, j, &units);
        if (!IsWordChar(c)) break;
        if (QChar::isNumber(c)) {
          w.number = true;
        } else if (QChar::isLetter(c)) {
          ++w.letters;
          if (QChar::script(c) == QChar::Script_Latin) w.latin = true;
          if (QChar::isLower(c)) w.lower = true;
        }
        j += units;
      }
      // ...and one joining mark between two of them.
      if (j + 1 >= n) break;
      c = s.at(j).unicode();
      if (!IsApostrophe(c) && !IsHyphen(c) && c != U'.') break;
      int after = 1;
      if (!IsWordChar(At(s, j + 1, &after))) break;
      if (c == U'.') {
        if (EndsSentence(s, runStart, j)) break;
        w.stop = true;
      }
      ++j;
    }
    w.end = j;
    if (!fn(w)) return;
  }
}

// A paragraph's text, read a piece at a time: the words around a change in
// a long paragraph are found without copying the paragraph. Characters are
// read one by one from the document: a cursor's selection would cost a walk
// over the paragraph's lines for every move of the cursor.
class ParagraphText {
 public:
  explicit ParagraphText(const QTextBlock& b) : doc_(b.document()), start_(b.position()), size_(b.length() - 1) {}
  int size() const { return size_; }
  QChar at(int i) {
    if (i < from_ || i >= from_ + piece_.size()) Read(std::max(0, i - piece / 4), i + 1);
    return piece_.at(i - from_);
  }
  // The text from `from` to `to`; valid until the next call.
  QStringView Span(int from, int to) {
    if (from < from_ || to > from_ + piece_.size()) Read(from, to);
    return QStringView(piece_).mid(from - from_, to - from);
  }

 private:
  // Reads at least [from, to): a short piece first (the words around a
  // change), and longer ones as more is read (a slice).
  void Read(int from, int to) {
    to = std::min(size_, std::max(to, from + piece));
    piece_.resize(to - from);
    for (int i = from; i < to; ++i) piece_[i - from] = doc_->characterAt(start_ + i);
    from_ = from;
    piece = std::min(2 * piece, kPiece);
  }

  const QTextDocument* doc_;
  int start_, size_;
  QString piece_;
  int from_ = 0;
  int piece = 128;  // how much the next read takes
};

// ---- where the paragraphs are shown ----

// The first paragraph whose bottom lies below y (document coordinates), by
// a binary search over the paragraphs Qt has laid out (it lays a text out
// from its start); Qt's own hit test walks the document from its start. An
// invalid block, or one not laid out, when none is known.
QTextBlock FirstBelow(const QTextDocument* d, qreal y) {
  auto above = [&](int n) {
    const QTextLayout* l = d->findBlockByNumber(n).layout();
    if (l->lineCount() == 0) return false;
    const QTextLine last = l->lineAt(l->lineCount() - 1);
    return l->position().y() + last.y() + last.height() < y;
  };
  int lo = 0, hi = d->blockCount();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (above(mid)) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return d->findBlockByNumber(lo);
}

// Calls fn for every laid-out paragraph that reaches into [top, bottom]
// (document coordinates). A paragraph's place is taken from its lines: the
// layout's own rectangle of a paragraph walks all its lines.
template <typename Fn>
void ForShown(const QTextDocument* d, qreal top, qreal bottom, Fn fn) {
  for (QTextBlock b = FirstBelow(d, top); b.isValid() && b.layout()->lineCount() > 0; b = b.next()) {
    if (b.layout()->position().y() > bottom) break;
    fn(b);
  }
}

// The line of a laid-out paragraph that holds position pos (UTF-16, in the
// paragraph), by a binary search: a long paragraph has many lines.
int LineOf(const QTextLayout* l, int pos) {
  int lo = 0, hi = l->lineCount() - 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    if (l->lineAt(mid).textStart() <= pos) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

// The first line of a laid-out paragraph whose bottom lies below y (in the
// paragraph's coordinates).
int FirstLineBelow(const QTextLayout* l, qreal y) {
  int lo = 0, hi = l->lineCount() - 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    const QTextLine line = l->lineAt(mid);
    if (line.y() + line.height() < y) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// Draws the underlines over the text area's viewport: a transparent widget
// in front of it that takes no input. Painting over the text, rather than
// giving the text a format, leaves Qt's layout of the text alone: a format
// of the laid-out lines makes Qt lay out a long text again from the changed
// paragraph to its end, for every paragraph that gets or loses one. It is
// painted whenever the viewport under it is, scrolled or not.
class Underlines : public QWidget {
 public:
  explicit Underlines(QTextEdit* e) : QWidget(e), edit_(e) {
    setObjectName("fwSpellingUnderlines");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    Follow();
    show();
    raise();
  }
  // Covers the viewport where it is now.
  void Follow() { setGeometry(edit_->viewport()->geometry()); }

  // Where the paragraph's text from `from` to `to` (UTF-16) is shown: its
  // whole lines, the wave below the last one included.
  QRect Lines(const QTextBlock& b, int from, int to) const {
    const QTextLayout* l = b.layout();
    if (l->lineCount() == 0) return {};
    const QTextLine first = l->lineAt(LineOf(l, from)), last = l->lineAt(LineOf(l, std::max(from, to - 1)));
    const qreal top = Offset().y() + l->position().y();
    return QRect(0, static_cast<int>(top + first.y()), width(),
                 static_cast<int>(last.y() - first.y() + last.height()) + 4);
  }

 protected:
  void paintEvent(QPaintEvent* ev) override {
    const Busy busy;
    const QTextDocument* d = edit_->document();
    const QPointF offset = Offset();
    const QRectF area = QRectF(ev->rect()).translated(-offset);
    QPainter p(this);
    p.setClipRect(ev->rect());
    const std::optional<QFont> oneFont = OneFont(d);
    ForShown(d, area.top(), area.bottom(), [&](const QTextBlock& b) {
      const Misspellings* m = MisspellingsOf(b);
      if (!m) return;
      const Ranges& words = m->ranges;
      const QTextLayout* l = b.layout();
      const QPointF at = l->position() + offset;
      // Only the lines in the painted area, and the words on them.
      const int firstLine = FirstLineBelow(l, area.top() - l->position().y());
      const QTextLine top = l->lineAt(firstLine);
      auto word = std::lower_bound(words.begin(), words.end(), top.textStart(),
                                   [](const std::pair<int, int>& w, int pos) { return w.first + w.second <= pos; });
      for (; word != words.end(); ++word) {
        const auto [start, length] = *word;
        for (int i = std::max(firstLine, LineOf(l, start)); i < l->lineCount(); ++i) {
          const QTextLine line = l->lineAt(i);
          if (line.textStart() >= start + length) break;
          const qreal y = at.y() + line.y() + line.ascent() + std::max<qreal>(1.5, line.descent() / 2);
          if (y - 4 > ev->rect().bottom()) return;  // below the painted area: so are the words after it
          WaveUnder(p, b, line, start, length, oneFont, at.x(), y);
        }
      }
    });
  }

 private:
  QPointF Offset() const {
    return QPointF(-edit_->horizontalScrollBar()->value(), -edit_->verticalScrollBar()->value());
  }

  // The metrics of the document's one font, where all its text has the one
  // character format and lies left-aligned (the text areas that take plain
  // text): its lines can be measured without Qt's layout. Qt's layout
  // shapes a long stretch of text (thousands of characters) to tell where
  // a position of a line is shown, every time the text changed.
  static std::optional<QFont> OneFont(const QTextDocument* d) {
    std::optional<QTextCharFormat> format;
    for (const QTextFormat& f : d->allFormats()) {
      if (!f.isCharFormat()) continue;
      if (format) return std::nullopt;
      format = f.toCharFormat();
    }
    const Qt::Alignment align = d->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
    if (align != Qt::AlignLeft && align != 0) return std::nullopt;
    return format ? format->font().resolve(d->defaultFont()) : d->defaultFont();
  }

  // The wave under the part of a word that lies on the line: from the left
  // edge to the right edge of each stretch of it shown side by side. Where
  // the line may hold text of both directions, the word's two ends in the
  // text may come out in either order on the screen, and where two runs of
  // opposite direction meet a position has two places: its glyphs tell
  // where it is. A line of left-to-right text only (most lines) is measured
  // by its characters.
  void WaveUnder(QPainter& p, const QTextBlock& b, const QTextLine& line, int start, int length,
                 const std::optional<QFont>& oneFont, qreal x, qreal y) {
    const int from = std::max(start, line.textStart());
    const int to = std::min(start + length, line.textStart() + line.textLength());
    if (from >= to) return;
    if (b.textDirection() == Qt::LeftToRight &&
        (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask) <= Qt::AlignLeft) {
      // The line up to the end of the word: whether it is left to right
      // only, and a fingerprint of it to find it measured.
      const QTextDocument* d = b.document();
      const int lineStart = b.position() + line.textStart(), n = b.position() + to - lineStart;
      uint64_t fingerprint = 14695981039346656037ull;  // FNV-1a
      bool plain = true, tab = false;
      for (int i = 0; i < n && plain; ++i) {
        const QChar ch = d->characterAt(lineStart + i);
        fingerprint = (fingerprint ^ ch.unicode()) * 1099511628211ull;
        plain = LeftToRight(ch);
        tab = tab || ch == u'\t';
      }
      if (plain) {
        if (oneFont && !tab) {
          const auto [left, right] = Measured(*oneFont, {fingerprint, n, from - line.textStart()}, d, lineStart);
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
      for (++i; i < spans.size() && spans[i].first <= right + 0.5; ++i) right = std::max(right, spans[i].second);
      Wave(p, x + left, x + right, y);
    }
  }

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

  // Where the word lies, left and right, from the start of its line in the
  // font. Kept for the next paints: a key changes one line, and every other
  // line shown keeps its text.
  std::pair<qreal, qreal> Measured(const QFont& font, const Measure& m, const QTextDocument* d, int lineStart) {
    if (font != measuredFont_ || measured_.size() > 4096) {
      measured_.clear();
      measuredFont_ = font;
    }
    if (const auto it = measured_.find(m); it != measured_.end()) return it->second;
    QString text(m.length, Qt::Uninitialized);
    for (int i = 0; i < m.length; ++i) text[i] = d->characterAt(lineStart + i);
    QPaintDevice* device = d->documentLayout()->paintDevice();
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const qreal left = metrics.horizontalAdvance(text.left(m.from));
    return measured_[m] = {left, left + metrics.horizontalAdvance(text.mid(m.from))};
  }

  // Whether a character is laid out left to right in a left-to-right
  // paragraph whatever its neighbours: no right-to-left character and no
  // direction mark.
  static bool LeftToRight(QChar ch) {
    switch (ch.direction()) {
      case QChar::DirL: case QChar::DirEN: case QChar::DirES: case QChar::DirET: case QChar::DirCS:
      case QChar::DirNSM: case QChar::DirBN: case QChar::DirB: case QChar::DirS: case QChar::DirWS:
      case QChar::DirON:
        return true;
      default:
        return false;
    }
  }

  // The spelling underline: a red wave along the baseline from x1 to x2,
  // one period of it drawn once and laid side by side (stroking the curve
  // for every word of every paint costs more than the rest of the paint).
  void Wave(QPainter& p, qreal x1, qreal x2, qreal y) {
    constexpr int kPeriod = 4, kHeight = 5;
    const qreal dpr = devicePixelRatioF();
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
    p.drawTiledPixmap(QRectF(x1, y - kHeight / 2.0, x2 - x1, kHeight), tile_);
  }

  QPixmap tile_;
  std::unordered_map<Measure, std::pair<qreal, qreal>, MeasureHash> measured_;
  QFont measuredFont_;
  QTextEdit* edit_;
};

// ---- one area ----

std::vector<SpellCheck*>& All() {
  static std::vector<SpellCheck*> all;
  return all;
}

}  // namespace

class SpellCheck : public QObject {
 public:
  explicit SpellCheck(QTextEdit* e)
      : QObject(e),
        edit_(e),
        doc_(e->document()),
        underlines_(new Underlines(e)),
        timer_(this),
        blockCount_(e->document()->blockCount()) {
    setObjectName("fwSpellCheck");  // the benchmark tells its work by it
    All().push_back(this);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Slice(); });
    QObject::connect(doc_, &QTextDocument::contentsChange, this,
                     [this](int pos, int removed, int added) { Changed(pos, removed, added); });
    QObject::connect(e, &QTextEdit::cursorPositionChanged, this, [this] {
      if (held_ >= 0 && edit_->textCursor().position() != held_) Release();
    });
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
      // Checked from the event loop: the focus also goes when the area or
      // its window is being destroyed, and then nothing is to be checked
      // (the call goes with this checker).
      if (old == edit_ && held_ >= 0)
        QTimer::singleShot(0, this, [this] {
          if (held_ >= 0) Release();
        });
    });
    e->installEventFilter(this);
    e->viewport()->installEventFilter(this);
    if (spelling::DictionaryReady()) Restart();
  }
  ~SpellCheck() override {
    All().erase(std::find(All().begin(), All().end(), this));
    delete underlines_.data();
  }

  // Everything is to be checked again (the dictionary changed).
  void Restart() {
    if (!doc_) return;
    dirty_.assign(1, {0, doc_->characterCount()});
    held_ = -1;
    resume_ = -1;
    Schedule();
  }

  // Checks all that waits, now.
  void Finish() {
    const Busy busy;
    timer_.stop();
    afterLongChange_ = false;
    while (!dirty_.empty() && doc_) CheckDirty(dirty_.front().first, false, 0);
  }

  bool Idle() const { return dirty_.empty(); }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == edit_) {
      // The writer's keys: a change they make is typing.
      if ((e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod) && !typing_) {
        typing_ = true;
        QTimer::singleShot(0, this, [this] { typing_ = false; });
      }
    } else if ((e->type() == QEvent::Resize || e->type() == QEvent::Move) && underlines_) {
      underlines_->Follow();  // the viewport moved or changed its size
    } else if (e->type() == QEvent::Paint) {
      // An area is on the screen: the dictionary is loaded from the next
      // turn of the event loop, after the window has been drawn.
      spelling::LoadDictionaryIn(0);
    }
    if (e->type() == QEvent::Paint && afterLongChange_) {
      // The long text is on the screen: checking goes on from the next turn.
      afterLongChange_ = false;
      timer_.start(0);
    }
    return false;
  }

  // Takes every underline away (checking is switched off).
  void Clear() {
    timer_.stop();
    dirty_.clear();
    if (!doc_) return;
    for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next())
      if (MisspellingsOf(b)) b.setUserData(nullptr);
  }

 private:
  void Schedule() {
    if (!dirty_.empty() && !timer_.isActive() && !afterLongChange_) timer_.start(0);
  }

  // The text changed at pos: `removed` characters went, `added` came.
  void Changed(int pos, int removed, int added) {
    const Busy busy;
    if (!doc_) return;
    const int blocksBefore = blockCount_;
    blockCount_ = doc_->blockCount();
    resume_ = -1;
    // Before a dictionary is in use there is nothing to show nor to keep
    // track of: everything is checked when it comes.
    if (!spelling::DictionaryReady() && dirty_.empty() && held_ < 0) return;
    const int wasHeld = held_ < 0 ? -1 : Moved(held_, pos, removed, added);
    held_ = -1;
    for (auto& r : dirty_) r = {Moved(r.first, pos, removed, added), Moved(r.second, pos, removed, added)};
    Merge();
    const int end = pos + added;
    const QTextBlock first = doc_->findBlock(pos);
    QTextBlock last = doc_->findBlock(end);
    if (!last.isValid()) last = doc_->lastBlock();
    if (!first.isValid()) return;
    const int addedBreaks = last.blockNumber() - first.blockNumber();
    const int removedBreaks = addedBreaks - (blockCount_ - blocksBefore);
    if (removed == added && removed > 0 && addedBreaks == removedBreaks) {
      // A style change looks like this (so does typing over a selection):
      // checked once, later, however many come.
      AddDirty(pos, last.position() + last.length() - 1);
    } else {
      MoveUnderlines(first, last, pos, removed, added, removedBreaks > 0);
      // The paragraph whose end was joined to the changed one lost its
      // underlines (Qt drops its user data): that end is checked again.
      if (removedBreaks > 0) AddDirty(end, last.position() + last.length() - 1);
      if (added > kAtOnceChars) {
        // A long text came (a paste, an opened file, a result page): it is
        // shown first and checked in slices once the area has been painted.
        // The words at its two ends are checked now: the underlines next to
        // them moved with the text, and a word may have been cut or joined.
        AddDirty(pos, end);
        CheckAround(first, pos, -1);
        CheckAround(last, end, -1);
        afterLongChange_ = edit_->isVisible();
        if (afterLongChange_) timer_.start(kAfterLongChangeMs);
      } else {
        // The writer typing: a key's change that ends at the caret. Only
        // the words it touches are checked, in every paragraph it reaches.
        const QTextCursor caret = edit_->textCursor();
        const int typing = typing_ && !caret.hasSelection() && caret.position() == end ? end : -1;
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
          const int from = b == first ? pos - b.position() : 0;
          const int to = b == last ? end - b.position() : b.length() - 1;
          Check(b, from, to, typing, false, 0);
          if (b == last) break;
        }
      }
    }
    if (wasHeld >= 0 && wasHeld != held_) AddDirty(wasHeld, wasHeld);
    Schedule();
  }

  // Moves the paragraph's underlines with a change at pos that removed
  // `removed` characters and added `added`: those before it stay, those
  // after it move with the text, into the paragraph where the change ends
  // when it added paragraph breaks; those it touched go (the words there
  // are checked again). When it removed paragraph breaks, everything after
  // pos was removed from this paragraph. Qt repaints the text that moved,
  // and the underlines over it with it.
  void MoveUnderlines(QTextBlock first, QTextBlock last, int pos, int removed, int added, bool removedBreaks) {
    Misspellings* m = MisspellingsOf(first);
    if (!m) return;
    const int at = pos - first.position();
    const int endInLast = pos + added - last.position();
    Ranges& ranges = m->ranges;
    // The first underline reaching past pos, the first after the removed
    // text (none when paragraph breaks went: the rest of the paragraph went).
    const auto touched = std::lower_bound(ranges.begin(), ranges.end(), at,
                                          [](const std::pair<int, int>& w, int p) { return w.first + w.second <= p; });
    auto kept = touched;
    if (removedBreaks) {
      kept = ranges.end();
    } else {
      while (kept != ranges.end() && kept->first < at + removed) ++kept;
    }
    for (auto r = kept; r != ranges.end(); ++r) r->first += endInLast - at - removed;
    if (first == last) {
      ranges.erase(touched, kept);
      if (ranges.empty()) SetMisspellings(first, {});
    } else {
      // The text after the change went on to a paragraph that Qt made anew.
      Ranges after(kept, ranges.end());
      ranges.erase(touched, ranges.end());
      if (ranges.empty()) SetMisspellings(first, {});
      SetMisspellings(last, std::move(after));
    }
  }

  // The caret left a word held back while typed: it is checked now.
  void Release() {
    const Busy busy;
    const int at = held_;
    held_ = -1;
    if (doc_) CheckAround(doc_->findBlock(at), at, -1);
  }

  void CheckAround(const QTextBlock& b, int pos, int typing) {
    if (b.isValid()) Check(b, pos - b.position(), pos - b.position(), typing, false, 0);
  }

  // One slice of checking, the visible paragraphs first.
  void Slice() {
    const Busy busy;
    afterLongChange_ = false;
    if (!doc_) return;
    const int64_t start = Now();
    int from = -1, to = -1;
    if (edit_->isVisible()) {
      const qreal top = edit_->verticalScrollBar()->value();
      ForShown(doc_, top, top + edit_->viewport()->height(), [&](const QTextBlock& b) {
        if (from < 0) from = b.position();
        to = b.position() + b.length() - 1;
      });
    }
    while (!dirty_.empty()) {
      if (CheckDirty(NextDirty(from, to), true, start)) break;
    }
    Schedule();
  }

  // Checks what is to be checked from pos to the end of its stretch of
  // positions to check or of its paragraph, whichever comes first; in a
  // slice, only until the slice's time is up. Whether it is up.
  bool CheckDirty(int pos, bool sliced, int64_t sliceStart) {
    const QTextBlock b = doc_->findBlock(pos);
    if (!b.isValid()) {
      Done(pos, INT_MAX);
      return false;
    }
    const int blockEnd = b.position() + b.length() - 1;
    int dirtyEnd = pos;
    for (const auto& r : dirty_)
      if (r.first <= pos && pos <= r.second) dirtyEnd = r.second;
    const bool resume = pos == resume_;
    resume_ = -1;
    const int from = pos - b.position();
    const int reached = Check(b, from, std::min(dirtyEnd, blockEnd) - b.position(), -1, sliced, sliceStart, resume);
    const bool timeUp = sliced && Now() - sliceStart >= kSliceNs;
    if (reached >= b.length() - 1) {
      Done(pos, blockEnd);
    } else {
      Done(pos, std::max(pos, b.position() + reached - 1));
      if (timeUp) resume_ = b.position() + reached;  // within a stretch without blanks
    }
    return timeUp;
  }

  // Checks the words of paragraph b from `from` to `to` (UTF-16 positions in
  // it): every stretch without blanks that reaches into [from, to], whole,
  // as its words depend on it (an address, a word cut or joined by the
  // change). With `resume` the first stretch is checked from `from` only
  // (a slice goes on where the last one stopped). A word ending at `typing`
  // (a document position) is held back. In a slice, it stops after the word
  // with which the slice's time is up. Returns where it ended.
  int Check(const QTextBlock& b, int from, int to, int typing, bool sliced, int64_t sliceStart, bool resume = false) {
    if (!spelling::DictionaryReady()) {
      // No dictionary: no underline.
      if (MisspellingsOf(b)) {
        const QRect was = Drawn(b, 0, b.length() - 1);
        SetMisspellings(b, {});
        if (!was.isEmpty()) underlines_->update(was);
      }
      return b.length() - 1;
    }
    ParagraphText text(b);
    const int n = text.size();
    from = std::clamp(from, 0, n);
    to = std::clamp(to, from, n);
    int pos = from;
    if (!resume)
      while (pos > 0 && !text.at(pos - 1).isSpace()) --pos;
    const int regionStart = pos;
    const int typingAt = typing - b.position();
    Ranges found;
    bool timeUp = false;
    int reached = pos;
    for (;;) {
      while (pos < n && text.at(pos).isSpace()) ++pos;
      if (pos >= n || pos > to) {
        reached = std::max(reached, pos);
        break;
      }
      int chunkEnd = pos;
      while (chunkEnd < n && !text.at(chunkEnd).isSpace()) ++chunkEnd;
      const QStringView chunk = text.Span(pos, chunkEnd);
      if (!IsAddress(chunk)) {
        const int at = pos;
        ForWords(chunk, [&](const Word& w) {
          const QStringView word = chunk.mid(w.start, w.end - w.start);
          if (!LeftAlone(w, word)) {
            if (at + w.end == typingAt) {
              held_ = typing;
            } else {
              ++wordsChecked;
              if (!spelling::IsKnown(ForDictionary(word))) found.emplace_back(at + w.start, w.end - w.start);
            }
            if (sliced && Now() - sliceStart >= kSliceNs) {
              timeUp = true;
              reached = at + w.end;
              return false;
            }
          }
          return true;
        });
      }
      if (timeUp) break;
      pos = reached = chunkEnd;
    }
    Replace(b, regionStart, reached, std::move(found));
    return reached;
  }

  // The paragraph's underlines from `from` to `to` are `found` now.
  void Replace(const QTextBlock& b, int from, int to, Ranges found) {
    Misspellings* m = MisspellingsOf(b);
    if (!m && found.empty()) return;
    Ranges none;
    Ranges& ranges = m ? m->ranges : none;
    const auto lo = std::lower_bound(ranges.begin(), ranges.end(), from,
                                     [](const std::pair<int, int>& w, int pos) { return w.first + w.second <= pos; });
    auto hi = lo;
    while (hi != ranges.end() && hi->first < to) ++hi;
    if (std::equal(lo, hi, found.begin(), found.end())) return;
    const QRect was = Drawn(b, from, to);
    if (m) {
      ranges.insert(ranges.erase(lo, hi), found.begin(), found.end());
      if (ranges.empty()) SetMisspellings(b, {});
    } else {
      SetMisspellings(b, std::move(found));
    }
    if (!was.isEmpty()) underlines_->update(was);
  }

  // Where the paragraph's text from `from` to `to` is shown, if it is.
  QRect Drawn(const QTextBlock& b, int from, int to) const {
    if (!underlines_ || !underlines_->isVisible()) return {};
    return underlines_->Lines(b, from, to) & underlines_->rect();
  }

  // ---- what is still to check: closed ranges of positions, sorted, apart ----

  static int Moved(int x, int pos, int removed, int added) {
    if (x >= pos + removed) return x + added - removed;
    return x >= pos ? pos : x;
  }

  void Merge() {
    std::sort(dirty_.begin(), dirty_.end());
    std::vector<std::pair<int, int>> out;
    for (const auto& r : dirty_) {
      if (!out.empty() && r.first <= out.back().second + 1)
        out.back().second = std::max(out.back().second, r.second);
      else
        out.push_back(r);
    }
    dirty_.swap(out);
  }

  void AddDirty(int from, int to) {
    dirty_.emplace_back(from, std::max(from, to));
    Merge();
  }

  void Done(int from, int to) {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : dirty_) {
      if (r.second < from || r.first > to) {
        out.push_back(r);
        continue;
      }
      if (r.first < from) out.emplace_back(r.first, from - 1);
      if (r.second > to) out.emplace_back(to + 1, r.second);
    }
    dirty_.swap(out);
  }

  // The first position to check in [from, to], else the first at all.
  int NextDirty(int from, int to) const {
    for (const auto& r : dirty_)
      if (r.second >= from && r.first <= to) return std::max(r.first, from);
    return dirty_.front().first;
  }

  QTextEdit* edit_;
  QPointer<QTextDocument> doc_;
  QPointer<Underlines> underlines_;
  QTimer timer_;
  std::vector<std::pair<int, int>> dirty_;
  int blockCount_;                // the document's paragraphs at the last change
  int held_ = -1;                 // where the word held back while typed ends
  int resume_ = -1;               // where the last slice stopped within a stretch
  bool typing_ = false;           // a key of the writer is being handled
  bool afterLongChange_ = false;  // checking waits for the area's next paint
};

SpellCheck* StartSpellChecking(QTextEdit* edit) {
  static const bool handlerSet = [] {
    spelling::SetDictionaryReadyHandler([] {
      for (SpellCheck* c : All()) c->Restart();
    });
    return true;
  }();
  (void)handlerSet;
  auto* check = new SpellCheck(edit);
  spelling::LoadDictionaryIn(kLoadLatestMs);
  return check;
}

void StopSpellChecking(SpellCheck* check) {
  check->Clear();
  delete check;
}

std::vector<std::pair<int, int>> SpellingUnderlines(const QTextBlock& block) {
  const Misspellings* m = MisspellingsOf(block);
  return m ? m->ranges : Ranges();
}

namespace testing {

void FinishSpellChecking() {
  spelling::WaitForDictionary();
  for (SpellCheck* c : All()) c->Finish();
}

bool SpellCheckingIdle() {
  return std::all_of(All().begin(), All().end(), [](const SpellCheck* c) { return c->Idle(); });
}

int64_t SpellingWordsChecked() { return wordsChecked; }

int64_t SpellingBusyNs() { return busyNs; }

void SetSpellingSliceClock(std::function<int64_t()> now) { SliceClock() = std::move(now); }

}  // namespace testing

}  // namespace fw
