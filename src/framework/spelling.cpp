#include "framework/spelling.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "framework/spell_dictionary.h"
#include "framework/spelling_underlines.h"
#include "framework/spelling_words.h"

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
// The most of a paragraph's text read at a time.
constexpr int kPiece = 4096;
// A longer stretch without blanks holds no words to check.
constexpr int kLongestStretch = 4096;

int64_t wordsChecked = 0;

using spelling::Busy;
using spelling::ForShown;
using spelling::Misspellings;
using spelling::MisspellingsOf;
using spelling::Ranges;
using spelling::SetMisspellings;
using spelling::Underlines;
using spelling::Word;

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
      // checked once, later, however many come. Across paragraphs, the
      // joined end of a paragraph may have lost its underlines too.
      AddDirty(pos, addedBreaks == 0 ? end : last.position() + last.length() - 1);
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
  // change). With `resume` the words of the first stretch that end by
  // `from` are not checked again (a slice goes on where the last one
  // stopped, after a word). A word ending at `typing`
  // (a document position) is held back. In a slice, it stops after the word
  // with which the slice's time is up. Returns where it ended.
  //
  // A stretch without blanks longer than kLongestStretch holds no word to
  // check (a pasted table row, encoded data): nothing in it is underlined,
  // and it is passed over a piece at a time, so that a key in it or a slice
  // over it stays short. Every underline near it lies within that length of
  // where it was joined, which bounds what a key clears.
  int Check(const QTextBlock& b, int from, int to, int typing, bool sliced, int64_t sliceStart, bool resume = false) {
    if (!spelling::DictionaryReady()) {
      Replace(b, 0, b.length(), {});  // no dictionary: no underline
      return b.length() - 1;
    }
    ParagraphText text(b);
    const int n = text.size();
    from = std::clamp(from, 0, n);
    to = std::clamp(to, from, n);
    auto blank = [&](int i) { return text.at(i).isSpace(); };
    // Back to the start of the stretch, or as far as a stretch may reach.
    int pos = from;
    const int back = std::max(0, from - kLongestStretch - 1);
    while (pos > back && !blank(pos - 1)) --pos;
    bool overlong = pos > 0 && !blank(pos - 1);  // inside a stretch too long to check
    if (resume && overlong) pos = from;
    // A slice goes on after the last word the last one checked.
    const int regionStart = resume ? from : pos;
    // An edit in a long stretch clears only as far as a stretch may reach.
    const int last = sliced ? n : std::min(n, to + kLongestStretch + 1);
    const int typingAt = typing - b.position();
    Ranges found;
    bool timeUp = false;
    int reached = pos;
    for (;;) {
      if (overlong && pos < n && blank(pos)) overlong = false;
      if (!overlong)
        while (pos < n && blank(pos)) ++pos;
      if (pos >= n || (pos > to && !overlong) || pos >= last) {
        reached = std::max(reached, std::min(pos, last));
        break;
      }
      int chunkEnd = pos;
      const int limit = std::min(n, pos + kLongestStretch + 1);
      while (chunkEnd < limit && !blank(chunkEnd)) ++chunkEnd;
      if (overlong || chunkEnd - pos > kLongestStretch) {
        // Passed over, a piece at a time: still inside where no blank came.
        overlong = chunkEnd < n && !blank(chunkEnd);
        pos = reached = chunkEnd;
        if (sliced && Now() - sliceStart >= kSliceNs) {
          timeUp = true;
          break;
        }
        continue;
      }
      const QStringView chunk = text.Span(pos, chunkEnd);
      if (!spelling::IsAddress(chunk)) {
        const int at = pos;
        spelling::ForWords(chunk, [&](const Word& w) {
          const QStringView word = chunk.mid(w.start, w.end - w.start);
          if (resume && at + w.end <= from) return true;  // checked by the last slice
          if (!spelling::LeftAlone(w, word)) {
            if (at + w.end == typingAt) {
              held_ = typing;
            } else {
              ++wordsChecked;
              if (!spelling::IsKnown(spelling::ForDictionary(word))) found.emplace_back(at + w.start, w.end - w.start);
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

int64_t SpellingBusyNs() { return spelling::BusyNs(); }

void SetSpellingSliceClock(std::function<int64_t()> now) { SliceClock() = std::move(now); }

}  // namespace testing

}  // namespace fw
