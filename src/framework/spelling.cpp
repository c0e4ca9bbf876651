#include "framework/spelling.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "framework/spell_dictionary.h"

namespace fw {

namespace {

constexpr const char* kObjectName = "fwSpellCheck";
// A change of up to this many characters is checked at once; a longer one
// in slices, after the area has shown it (or this long after, when the area
// is not painted).
constexpr int kAtOnceChars = 4000;
constexpr int kAfterLongChangeMs = 100;
// The latest time after the first area switched checking on at which the
// dictionary is loaded, drawn or not.
constexpr int kLoadLatestMs = 1000;
// Longest stretch of checking in one turn of the event loop.
constexpr qint64 kSliceNs = 4'000'000;
// Longer runs of letters are no words.
constexpr int kLongestWord = 100;

// Misspelled words of a paragraph: start and length in UTF-16 units.
using Ranges = std::vector<std::pair<int, int>>;

// The misspelled words of a paragraph that has any, kept with the paragraph
// (a block's user data is no part of its text, formats or rich text, and
// goes with the paragraph).
struct Misspellings : QTextBlockUserData {
  explicit Misspellings(Ranges r) : ranges(std::move(r)) {}
  Ranges ranges;
};

const Ranges* MisspellingsOf(const QTextBlock& b) {
  const auto* m = dynamic_cast<const Misspellings*>(b.userData());
  return m ? &m->ranges : nullptr;
}

// ---- words ----

// The code point at i and its length in UTF-16 units.
char32_t At(const QString& s, int i, int* units) {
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
  int start = 0, end = 0;  // UTF-16 positions in the paragraph
  bool number = false, stop = false, latin = false, lower = false;
  int letters = 0;
};

// Whether the word is left alone whatever the dictionary says.
bool LeftAlone(const Word& w, QStringView text) {
  if (w.end - w.start > kLongestWord || w.number || w.stop || !w.latin) return true;
  if (!w.lower && w.letters > 1) return true;  // an acronym
  return IsProgramName(text);
}

// The words of one paragraph that the dictionary does not know, as
// underline ranges. A word ending at `typing` is not underlined; `held`
// tells whether there was one.
Ranges Misspelled(const QString& s, int typing, bool* held) {
  Ranges out;
  *held = false;
  const int n = static_cast<int>(s.size());
  int i = 0;
  while (i < n) {
    // One stretch without blanks.
    while (i < n && s.at(i).isSpace()) ++i;
    const int chunkStart = i;
    while (i < n && !s.at(i).isSpace()) ++i;
    const int chunkEnd = i;
    if (chunkStart == chunkEnd || IsAddress(QStringView(s).mid(chunkStart, chunkEnd - chunkStart))) continue;
    int j = chunkStart;
    while (j < chunkEnd) {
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
        while (j < chunkEnd) {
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
        if (j + 1 >= chunkEnd) break;
        c = s.at(j).unicode();
        if (!IsApostrophe(c) && !IsHyphen(c) && c != U'.') break;
        int after = 1;
        if (!IsWordChar(At(s, j + 1, &after))) break;
        if (c == U'.') w.stop = true;
        ++j;
      }
      w.end = j;
      const QStringView text = QStringView(s).mid(w.start, w.end - w.start);
      if (LeftAlone(w, text)) continue;
      if (w.end == typing) {
        *held = true;
        continue;
      }
      if (!spelling::IsKnown(ForDictionary(text))) out.emplace_back(w.start, w.end - w.start);
    }
  }
  return out;
}

// ---- where the paragraphs are shown ----

// The first paragraph whose bottom lies below y (document coordinates), by
// a binary search over the paragraphs Qt has laid out (it lays a text out
// from its start); Qt's own hit test walks the document from its start. An
// invalid block, or one not laid out, when none is known.
QTextBlock FirstBelow(const QTextDocument* d, qreal y) {
  const QAbstractTextDocumentLayout* layout = d->documentLayout();
  auto above = [&](int n) {
    const QTextBlock b = d->findBlockByNumber(n);
    return b.layout()->lineCount() > 0 && layout->blockBoundingRect(b).bottom() < y;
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
// (document coordinates).
template <typename Fn>
void ForShown(const QTextDocument* d, qreal top, qreal bottom, Fn fn) {
  const QAbstractTextDocumentLayout* layout = d->documentLayout();
  for (QTextBlock b = FirstBelow(d, top); b.isValid() && b.layout()->lineCount() > 0; b = b.next()) {
    if (layout->blockBoundingRect(b).top() > bottom) break;
    fn(b);
  }
}

// Draws the underlines over the text area's viewport: a transparent widget
// in front of it that takes no input. Painting over the text, rather than
// giving the text a format, leaves Qt's layout of the text alone: a format
// of the laid-out lines makes Qt lay out a long text again from the changed
// paragraph to its end, for every paragraph that gets or loses one.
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

 protected:
  void paintEvent(QPaintEvent* ev) override {
    const QTextDocument* d = edit_->document();
    const QPointF offset(-edit_->horizontalScrollBar()->value(), -edit_->verticalScrollBar()->value());
    const QRectF area = QRectF(ev->rect()).translated(-offset);
    QPainter p(this);
    p.setClipRect(ev->rect());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(Qt::red), 1));
    ForShown(d, area.top(), area.bottom(), [&](const QTextBlock& b) {
      const Ranges* words = MisspellingsOf(b);
      if (!words) return;
      const QTextLayout* l = b.layout();
      const QPointF at = l->position() + offset;
      for (const auto& [start, length] : *words) {
        for (int i = 0; i < l->lineCount(); ++i) {
          const QTextLine line = l->lineAt(i);
          const int from = std::max(start, line.textStart());
          const int to = std::min(start + length, line.textStart() + line.textLength());
          if (from >= to) continue;
          const qreal y = at.y() + line.y() + line.ascent() + std::max<qreal>(1.5, line.descent() / 2);
          Wave(p, at.x() + line.cursorToX(from), at.x() + line.cursorToX(to), y);
        }
      }
    });
  }

 private:
  // The spelling underline: a wave along the baseline from x1 to x2.
  static void Wave(QPainter& p, qreal x1, qreal x2, qreal y) {
    constexpr qreal kHalfPeriod = 2, kAmplitude = 1.5;
    QPainterPath path(QPointF(x1, y));
    bool up = true;
    for (qreal x = x1; x < x2; up = !up) {
      const qreal next = std::min(x + kHalfPeriod, x2);
      path.quadTo((x + next) / 2, y + (up ? -kAmplitude : kAmplitude), next, y);
      x = next;
    }
    p.drawPath(path);
  }

  QTextEdit* edit_;
};

// ---- one area ----

class SpellCheck;

// Whether loading the dictionary was asked for.
bool& LoadAsked() {
  static bool asked = false;
  return asked;
}

std::vector<SpellCheck*>& All() {
  static std::vector<SpellCheck*> all;
  return all;
}

class SpellCheck : public QObject {
 public:
  explicit SpellCheck(QTextEdit* e)
      : QObject(e), edit_(e), doc_(e->document()), underlines_(new Underlines(e)), timer_(this) {
    setObjectName(kObjectName);
    All().push_back(this);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Slice(); });
    QObject::connect(doc_, &QTextDocument::contentsChange, this,
                     [this](int pos, int removed, int added) { Changed(pos, removed, added); });
    QObject::connect(e, &QTextEdit::cursorPositionChanged, this, [this] {
      if (held_ >= 0 && edit_->textCursor().position() != held_) Release();
    });
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
      if (old == edit_ && held_ >= 0) Release();
    });
    for (QScrollBar* bar : {e->verticalScrollBar(), e->horizontalScrollBar()})
      QObject::connect(bar, &QScrollBar::valueChanged, underlines_, [u = underlines_.data()] { u->update(); });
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
    Schedule();
  }

  // Checks all that waits, now.
  void Finish() {
    timer_.stop();
    afterLongChange_ = false;
    while (!dirty_.empty() && doc_) CheckAt(dirty_.front().first);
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
    } else if (e->type() == QEvent::Paint && !LoadAsked()) {
      // An area is on the screen: the dictionary is loaded from the next
      // turn of the event loop, after the window has been drawn.
      LoadAsked() = true;
      QTimer::singleShot(0, qApp, [] { spelling::LoadDictionary(); });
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
    // Before a dictionary is in use there is nothing to show nor to keep
    // track of: everything is checked when it comes.
    if (!doc_ || (!spelling::DictionaryReady() && dirty_.empty() && held_ < 0)) return;
    const int wasHeld = held_ < 0 ? -1 : Moved(held_, pos, removed, added);
    held_ = -1;
    for (auto& r : dirty_) r = {Moved(r.first, pos, removed, added), Moved(r.second, pos, removed, added)};
    Merge();
    const int end = pos + added;
    if (removed == added && removed > 0) {
      // A style change looks like this (so does typing over a selection):
      // checked once, later, however many come.
      AddDirty(pos, end);
    } else if (added > kAtOnceChars) {
      // A long text came (a paste, an opened file, a result page): it is
      // shown first and checked in slices once the area has been painted.
      // The paragraphs at its two ends may show underlines at their old
      // places: they are checked now.
      AddDirty(pos, end);
      Check(doc_->findBlock(pos), -1);
      const QTextBlock last = doc_->findBlock(end);
      if (last.isValid()) Check(last, -1);
      afterLongChange_ = edit_->isVisible();
      if (afterLongChange_) timer_.start(kAfterLongChangeMs);
    } else {
      // The writer typing: a key's change that ends at the caret.
      const QTextCursor caret = edit_->textCursor();
      const int typing = typing_ && !caret.hasSelection() && caret.position() == end ? end : -1;
      for (QTextBlock b = doc_->findBlock(pos); b.isValid() && b.position() <= end; b = b.next()) Check(b, typing);
    }
    if (wasHeld >= 0 && wasHeld != held_) AddDirty(wasHeld, wasHeld);
    Schedule();
  }

  // The caret left a word held back while typed: it is checked now.
  void Release() {
    const int at = held_;
    held_ = -1;
    if (doc_) Check(doc_->findBlock(at), -1);
  }

  // One slice of checking, the visible paragraphs first.
  void Slice() {
    afterLongChange_ = false;
    if (!doc_) return;
    QElapsedTimer t;
    t.start();
    int from = -1, to = -1;
    if (edit_->isVisible()) {
      const qreal top = edit_->verticalScrollBar()->value();
      ForShown(doc_, top, top + edit_->viewport()->height(), [&](const QTextBlock& b) {
        if (from < 0) from = b.position();
        to = b.position() + b.length() - 1;
      });
    }
    while (!dirty_.empty()) {
      CheckAt(NextDirty(from, to));
      if (t.nsecsElapsed() >= kSliceNs) break;
    }
    Schedule();
  }

  void CheckAt(int pos) {
    const QTextBlock b = doc_->findBlock(pos);
    if (b.isValid()) {
      Check(b, -1);
    } else {
      Done(pos, INT_MAX);
    }
  }

  // Checks one paragraph; a word ending at `typing` is held back.
  void Check(QTextBlock b, int typing) {
    Done(b.position(), b.position() + b.length() - 1);
    Ranges ranges;
    if (spelling::DictionaryReady()) {
      const int at = typing >= b.position() && typing < b.position() + b.length() ? typing - b.position() : -1;
      bool held = false;
      ranges = Misspelled(b.text(), at, &held);
      if (held) held_ = typing;
    }
    const Ranges* shown = MisspellingsOf(b);
    if (shown ? *shown == ranges : ranges.empty()) return;
    b.setUserData(ranges.empty() ? nullptr : new Misspellings(std::move(ranges)));  // owned by the block
    Redraw(b);
  }

  // Draws the paragraph's underlines again, where it is shown. A paragraph
  // Qt has not laid out yet is not shown.
  void Redraw(const QTextBlock& b) {
    if (!underlines_ || !underlines_->isVisible() || b.layout()->lineCount() == 0) return;
    const QPointF offset(-edit_->horizontalScrollBar()->value(), -edit_->verticalScrollBar()->value());
    const QRectF r = doc_->documentLayout()->blockBoundingRect(b).translated(offset);
    const QRect shown = r.toAlignedRect().adjusted(0, 0, 0, 3) & underlines_->rect();  // the wave may reach below
    if (!shown.isEmpty()) underlines_->update(shown);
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
  int held_ = -1;        // where the word held back while typed ends
  bool typing_ = false;  // a key of the writer is being handled
  bool afterLongChange_ = false;  // checking waits for the area's next paint
};

SpellCheck* Of(const QTextEdit* edit) {
  // Found by name: the class has no meta-object of its own to look it up by.
  return static_cast<SpellCheck*>(edit->findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void SetSpellChecking(QTextEdit* edit, bool on) {
  SpellCheck* check = Of(edit);
  if (on == (check != nullptr)) return;
  if (!on) {
    check->Clear();
    delete check;
    return;
  }
  static const bool handlerSet = [] {
    spelling::SetDictionaryReadyHandler([] {
      for (SpellCheck* c : All()) c->Restart();
    });
    return true;
  }();
  (void)handlerSet;
  new SpellCheck(edit);
  // The dictionary is loaded once the first area has been drawn, so that
  // loading it keeps away from the program's start; an area that is not
  // drawn soon asks for it all the same.
  static const bool fallback = [] {
    QTimer::singleShot(kLoadLatestMs, qApp, [] { spelling::LoadDictionary(); });
    return true;
  }();
  (void)fallback;
}

bool SpellChecking(const QTextEdit* edit) { return Of(edit) != nullptr; }

std::vector<std::pair<int, int>> SpellingUnderlines(const QTextBlock& block) {
  const Ranges* words = MisspellingsOf(block);
  return words ? *words : Ranges();
}

namespace testing {

void FinishSpellChecking() {
  spelling::WaitForDictionary();
  for (SpellCheck* c : All()) c->Finish();
}

bool SpellCheckingIdle() {
  return std::all_of(All().begin(), All().end(), [](const SpellCheck* c) { return c->Idle(); });
}

}  // namespace testing

}  // namespace fw
