#include "framework/spelling.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/spell_dictionary.h"
#include "framework/spelling_cost.h"
#include "framework/spelling_underlines.h"
#include "framework/spelling_words.h"
#include "framework/text_layout_search.h"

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
constexpr int kLongestRead = 4096;
// A longer stretch without blanks holds no words to check.
constexpr int kLongestStretch = 4096;

int64_t wordsChecked = 0;
int64_t charactersRead = 0;

using spelling::Busy;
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
    if (i < from_) {
      Read(std::max(0, i + 1 - nextRead_), i + 1);  // going back: the piece before
    } else if (i == from_ + read_.size()) {
      Read(i, i + 1);  // going on: the piece after
    } else if (i > from_ + read_.size()) {
      Read(std::max(0, i - nextRead_ / 4), i + 1);
    }
    return read_.at(i - from_);
  }
  // The text from `from` to `to`; valid until the next call.
  QStringView Span(int from, int to) {
    if (from < from_ || to > from_ + read_.size()) Read(from, to);
    return QStringView(read_).mid(from - from_, to - from);
  }

 private:
  // Reads at least [from, to): a short piece first (the words around a
  // change), and longer ones as more is read (a slice).
  void Read(int from, int to) {
    to = std::min(size_, std::max(to, from + nextRead_));
    read_.resize(to - from);
    for (int i = from; i < to; ++i) read_[i - from] = doc_->characterAt(start_ + i);
    charactersRead += to - from;
    from_ = from;
    nextRead_ = std::min(2 * nextRead_, kLongestRead);
  }

  const QTextDocument* doc_;
  int start_, size_;
  QString read_;       // the text read last
  int from_ = 0;       // where it starts
  int nextRead_ = 128;  // how much the next read takes
};

// ---- one area ----

std::vector<SpellCheck*>& All() {
  static std::vector<SpellCheck*> all;
  return all;
}

// Whether a key writes text: not the editing commands bound to keys (a
// paste, a cut, undo and redo change the text as a whole).
bool Writes(const QKeyEvent* k) {
  for (const auto command : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
    if (k->matches(command)) return false;
  return true;
}

// A change of the text: at pos, `removed` characters went and `added` came.
struct Change {
  int pos, removed, added;
};

// Where x lies after a change (a position inside what was removed goes to
// the change's start).
int Moved(int x, const Change& c) {
  if (x >= c.pos + c.removed) return x + c.added - c.removed;
  return x >= c.pos ? c.pos : x;
}

// How far a check of a paragraph goes: from `from` to `to` (UTF-16
// positions in it) at once, or in a slice, until its time is up.
struct Pass {
  int from = 0, to = 0;
  bool sliced = false;
  int64_t sliceStart = 0;
  bool resume = false;  // a slice going on after the words the last one checked
};

}  // namespace

class SpellCheck : public QObject {
 public:
  explicit SpellCheck(QTextEdit* e)
      : QObject(e),
        edit_(e),
        doc_(e->document()),
        underlines_(new Underlines(e)),
        timer_(this),
        end_(e->document()),
        blockCount_(e->document()->blockCount()),
        characters_(e->document()->characterCount()) {
    All().push_back(this);
    timer_.setSingleShot(true);
    end_.movePosition(QTextCursor::End);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Slice(); });
    QObject::connect(doc_, &QTextDocument::contentsChange, this,
                     [this](int pos, int removed, int added) { ContentsChange({pos, removed, added}); });
    // Qt moves the document's cursors for a change of its text, never for
    // a change of formats; the end of the document moves for every one.
    QObject::connect(doc_, &QTextDocument::cursorPositionChanged, this, [this] { textMoved_ = true; });
    QObject::connect(doc_, &QTextDocument::contentsChanged, this, [this] { Settle(); });
    QObject::connect(e, &QTextEdit::cursorPositionChanged, this, [this] { CaretMoved(); });
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
      // Checked from the event loop: the focus also goes when the area or
      // its window is being destroyed, and then nothing is to be checked
      // (the call goes with this checker).
      if (old == edit_ && held_ >= 0)
        QTimer::singleShot(0, this, [this] {
          if (held_ >= 0 && !edit_->hasFocus()) Release();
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
    held_ = heldFrom_ = heldTo_ = -1;
    resume_ = -1;
    Schedule();
  }

  // Checks all that waits, now.
  void Finish() {
    const Busy busy;
    timer_.stop();
    Settle();
    afterLongChange_ = false;
    while (!dirty_.empty() && doc_) CheckDirty(dirty_.front().first, {});
  }

  bool Idle() const { return dirty_.empty() && !pending_; }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == edit_) {
      // The writer's keys, and an input method's text: a change they make
      // is writing, until the next turn of the event loop.
      const bool key = e->type() == QEvent::KeyPress, input = e->type() == QEvent::InputMethod;
      if (key || input) {
        writing_ = input || Writes(static_cast<QKeyEvent*>(e));
        input_.reset();
        if (input) input_ = InputMethodKey(static_cast<QInputMethodEvent*>(e), edit_->textCursor());
        if (!writingEnds_) {
          writingEnds_ = true;
          QTimer::singleShot(0, this, [this] {
            writingEnds_ = writing_ = false;
            input_.reset();
          });
        }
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
    pending_.reset();
    if (!doc_) return;
    for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next())
      if (MisspellingsOf(b)) b.setUserData(nullptr);
  }

 private:
  // An input method's event, as it came: where the caret and the selection
  // were, and what text it commits in place of which.
  struct InputMethodKey {
    InputMethodKey(const QInputMethodEvent* e, const QTextCursor& before)
        : from(before.selectionStart()), selected(before.selectionEnd() - before.selectionStart()),
          commit(int(e->commitString().size())), replaceFrom(e->replacementStart()),
          replaced(e->replacementLength()) {}
    // The change to the text it makes (Qt reports the whole paragraph as
    // changed, as its composing text is laid out anew): the selection and
    // the text it replaces removed, the text it commits added. Where the
    // reported change cannot hold it, the reported one.
    Change Real(const Change& reported) const {
      const Change c{from + replaceFrom, selected + replaced, commit};
      if (c.added - c.removed != reported.added - reported.removed || c.pos < reported.pos ||
          c.pos + c.removed > reported.pos + reported.removed || c.pos + c.added > reported.pos + reported.added)
        return reported;
      return c;
    }
    int from, selected;  // the selection before it (the caret when empty)
    int commit, replaceFrom, replaced;
  };

  void Schedule() {
    if (!dirty_.empty() && !timer_.isActive() && !afterLongChange_) timer_.start(0);
  }

  // The document reported a change. One that removed as many characters
  // as it added is a change of formats, or of the text: which one Qt tells
  // right after it, by moving the document's cursors or not.
  void ContentsChange(Change c) {
    const Busy busy;
    Settle();
    characters_ = doc_ ? doc_->characterCount() : 0;
    // Qt keeps it at the end (a cursor moves with text inserted where it
    // stands); placed anew only where it is not, as a cursor's placing lays
    // out its paragraph.
    if (end_.position() != characters_ - 1) end_.movePosition(QTextCursor::End);
    if (c.removed == c.added && c.removed > 0) {
      pending_ = c;
      textMoved_ = false;
      // Qt settles it at once; the event loop, should nothing else.
      if (!settleQueued_) {
        settleQueued_ = true;
        QTimer::singleShot(0, this, [this] {
          settleQueued_ = false;
          Settle();
          Schedule();
        });
      }
      return;
    }
    TextChanged(c);
  }

  // Settles the change of equal length reported last.
  void Settle() {
    if (!pending_) return;
    const Change c = *pending_;
    pending_.reset();
    if (textMoved_) {
      TextChanged(c);
    } else {
      StyleChanged(c);
    }
  }

  // The text changed. A change that a key or an input method of the writer
  // made at the caret is writing: the word at the caret is held back.
  void TextChanged(Change c) {
    const Busy busy;
    if (!doc_) return;
    const bool writing = writing_;
    if (input_) {
      c = input_->Real(c);
      input_.reset();
    }
    const int blocksBefore = blockCount_;
    blockCount_ = doc_->blockCount();
    resume_ = -1;
    // Before a dictionary is in use there is nothing to show nor to keep
    // track of: everything is checked when it comes.
    if (!spelling::DictionaryReady() && dirty_.empty() && held_ < 0) return;
    const int wasHeld = held_ < 0 ? -1 : Moved(held_, c);
    held_ = heldFrom_ = heldTo_ = -1;
    for (auto& r : dirty_) r = {Moved(r.first, c), Moved(r.second, c)};
    Merge();
    const int end = c.pos + c.added;
    const QTextBlock first = doc_->findBlock(c.pos);
    QTextBlock last = doc_->findBlock(end);
    if (!last.isValid()) last = doc_->lastBlock();
    if (!first.isValid()) return;
    const int addedBreaks = last.blockNumber() - first.blockNumber();
    const int removedBreaks = addedBreaks - (blockCount_ - blocksBefore);
    MoveUnderlines(first, last, c, removedBreaks > 0);
    // The paragraph whose end was joined to the changed one lost its
    // underlines (Qt drops its user data): that end is checked again.
    if (removedBreaks > 0) AddDirty(end, last.position() + last.length() - 1);
    if (c.added > kAtOnceChars) {
      // A long text came (a paste, an opened file, a result page): it is
      // shown first and checked in slices once the area has been painted.
      // The words at its two ends are checked now: the underlines next to
      // them moved with the text, and a word may have been cut or joined.
      AddDirty(c.pos, end);
      CheckAround(c.pos);
      CheckAround(end);
      afterLongChange_ = edit_->isVisible();
      if (afterLongChange_) timer_.start(kAfterLongChangeMs);
    } else {
      // Only the words the change touches are checked, in every paragraph
      // it reaches; the word the writer is writing is not.
      const QTextCursor caret = edit_->textCursor();
      if (writing && !caret.hasSelection() && caret.position() >= c.pos && caret.position() <= end)
        held_ = caret.position();
      for (QTextBlock b = first; b.isValid(); b = b.next()) {
        Pass pass;
        pass.from = b == first ? c.pos - b.position() : 0;
        pass.to = b == last ? end - b.position() : b.length() - 1;
        Check(b, pass);
        if (b == last) break;
      }
      if (heldFrom_ < 0) held_ = -1;  // no word at the caret
    }
    // The word held before is finished where the writer went on elsewhere.
    if (wasHeld >= 0 && (wasHeld < c.pos || wasHeld > end) && !(heldFrom_ <= wasHeld && wasHeld <= heldTo_))
      CheckAround(wasHeld);
    Schedule();
  }

  // The formats of the text from c.pos changed, not its text: checked once,
  // later, however many come. An input method's composing text is laid out
  // so: the word it is written into is held back.
  void StyleChanged(const Change& c) {
    if (input_) {
      input_.reset();
      const int caret = edit_->textCursor().position();
      TextChanged({caret, 0, 0});
      return;
    }
    AddDirty(c.pos, c.pos + c.added);
    Schedule();
  }

  // The caret moved: the word held back is finished when it left it. While
  // a change of the text is under way (Qt moves the caret before it reports
  // a change), the change settles that.
  void CaretMoved() {
    if (held_ < 0 || pending_ || !doc_ || doc_->characterCount() != characters_) return;
    const QTextCursor caret = edit_->textCursor();
    const auto out = [this](int pos) { return pos < heldFrom_ || pos > heldTo_; };
    if (out(caret.position()) || out(caret.anchor())) Release();
  }

  // Moves the paragraph's underlines with a change: those before it stay,
  // those after it move with the text, into the paragraph where the change
  // ends when it added paragraph breaks; those it touched go (the words
  // there are checked again). When it removed paragraph breaks, everything
  // after its start was removed from this paragraph. Qt repaints the text
  // that moved, and the underlines over it with it.
  void MoveUnderlines(QTextBlock first, QTextBlock last, const Change& c, bool removedBreaks) {
    Misspellings* m = MisspellingsOf(first);
    if (!m) return;
    const int at = c.pos - first.position();
    const int endInLast = c.pos + c.added - last.position();
    Ranges& ranges = m->ranges;
    // The first underline reaching past the change's start, the first after
    // the removed text (none when paragraph breaks went: the rest of the
    // paragraph went).
    const auto touched = std::lower_bound(ranges.begin(), ranges.end(), at,
                                          [](const std::pair<int, int>& w, int p) { return w.first + w.second <= p; });
    auto kept = touched;
    if (removedBreaks) {
      kept = ranges.end();
    } else {
      while (kept != ranges.end() && kept->first < at + c.removed) ++kept;
    }
    for (auto r = kept; r != ranges.end(); ++r) r->first += endInLast - at - c.removed;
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

  // The word held back is finished: it is checked now.
  void Release() {
    const Busy busy;
    const int at = held_;
    held_ = heldFrom_ = heldTo_ = -1;
    if (doc_) CheckAround(at);
  }

  // Checks the stretch without blanks at document position pos (a change
  // that ends the document is reported with its last paragraph's end).
  void CheckAround(int pos) {
    const QTextBlock b = doc_->findBlock(std::min(pos, doc_->characterCount() - 1));
    if (!b.isValid()) return;
    Pass pass;
    pass.from = pass.to = pos - b.position();
    Check(b, pass);
  }

  // One slice of checking, the visible paragraphs first.
  void Slice() {
    const Busy busy;
    Settle();
    afterLongChange_ = false;
    if (!doc_) return;
    Pass pass;
    pass.sliced = true;
    pass.sliceStart = Now();
    int from = -1, to = -1;
    if (edit_->isVisible()) {
      const qreal top = edit_->verticalScrollBar()->value();
      ForShown(doc_, top, top + edit_->viewport()->height(), [&](const QTextBlock& b) {
        if (from < 0) from = b.position();
        to = b.position() + b.length() - 1;
      });
    }
    while (!dirty_.empty()) {
      if (CheckDirty(NextDirty(from, to), pass)) break;
    }
    Schedule();
  }

  // Checks what is to be checked from pos to the end of its stretch of
  // positions to check or of its paragraph, whichever comes first; in a
  // slice, only until the slice's time is up. Whether it is up.
  bool CheckDirty(int pos, Pass pass) {
    const QTextBlock b = doc_->findBlock(pos);
    if (!b.isValid()) {
      Done(pos, INT_MAX);
      return false;
    }
    const int blockEnd = b.position() + b.length() - 1;
    int dirtyEnd = pos;
    for (const auto& r : dirty_)
      if (r.first <= pos && pos <= r.second) dirtyEnd = r.second;
    pass.resume = pos == resume_;
    resume_ = -1;
    pass.from = pos - b.position();
    pass.to = std::min(dirtyEnd, blockEnd) - b.position();
    const int reached = Check(b, pass);
    const bool timeUp = TimeUp(pass);
    if (reached >= b.length() - 1) {
      Done(pos, blockEnd);
    } else {
      Done(pos, std::max(pos, b.position() + reached - 1));
      if (timeUp) resume_ = b.position() + reached;  // within a stretch without blanks
    }
    return timeUp;
  }

  // Checks the words of paragraph b that the pass covers: every stretch
  // without blanks that reaches into [from, to], whole, as its words depend
  // on it (an address, a word cut or joined by the change), and puts their
  // underlines in place of those there. Returns where it ended (in a slice,
  // after the word with which the slice's time was up).
  int Check(const QTextBlock& b, const Pass& pass) {
    if (!spelling::DictionaryReady()) {
      Replace(b, 0, b.length(), {});  // no dictionary: no underline
      return b.length() - 1;
    }
    ParagraphText text(b);
    const int n = text.size();
    const int from = std::clamp(pass.from, 0, n), to = std::clamp(pass.to, from, n);
    // Back to the start of the stretch, or as far as a stretch may reach.
    int pos = from;
    bool overlong = StretchStart(text, &pos);
    if (pass.resume && overlong) pos = from;
    // A slice goes on after the last word the last one checked.
    const int regionStart = pass.resume ? from : pos;
    // An edit in a long stretch clears only as far as a stretch may reach.
    const int last = pass.sliced ? n : std::min(n, to + kLongestStretch + 1);
    Ranges found;
    int reached = pos;
    for (;;) {
      if (overlong && pos < n && text.at(pos).isSpace()) overlong = false;
      if (!overlong)
        while (pos < n && text.at(pos).isSpace()) ++pos;
      if (pos >= n || (pos > to && !overlong) || pos >= last) {
        reached = std::max(reached, std::min(pos, last));
        break;
      }
      int stretchEnd = pos;
      const int limit = std::min(n, pos + kLongestStretch + 1);
      while (stretchEnd < limit && !text.at(stretchEnd).isSpace()) ++stretchEnd;
      if (overlong || stretchEnd - pos > kLongestStretch) {
        // Passed over, a piece at a time: still inside where no blank came.
        overlong = stretchEnd < n && !text.at(stretchEnd).isSpace();
        pos = reached = stretchEnd;
        if (TimeUp(pass)) break;
        continue;
      }
      const int skip = pass.resume ? from - pos : 0;
      const int stopped = CheckStretch(b.position(), pos, text.Span(pos, stretchEnd), skip, pass, found);
      if (stopped >= 0) {
        reached = pos + stopped;
        break;
      }
      pos = reached = stretchEnd;
    }
    Replace(b, regionStart, reached, std::move(found));
    return reached;
  }

  // Moves pos back to the start of its stretch without blanks, or as far as
  // a stretch may reach; whether it stopped inside one too long to check.
  static bool StretchStart(ParagraphText& text, int* pos) {
    const int back = std::max(0, *pos - kLongestStretch - 1);
    while (*pos > back && !text.at(*pos - 1).isSpace()) --*pos;
    return *pos > 0 && !text.at(*pos - 1).isSpace();
  }

  // Checks the words of one stretch without blanks that starts at `pos` in
  // the paragraph at document position `paragraph`, but for those that end
  // within its first `skip` characters (the last slice checked them) and
  // the word held back; adds the misspelled ones to `found`. In a slice,
  // stops after the word with which its time is up: where, else -1.
  int CheckStretch(int paragraph, int pos, QStringView stretch, int skip, const Pass& pass, Ranges& found) {
    if (spelling::IsAddress(stretch)) return -1;
    const int at = paragraph + pos;
    int stopped = -1;
    spelling::ForWords(stretch, [&](const Word& w) {
      if (w.end <= skip) return true;  // checked by the last slice
      const QStringView word = stretch.mid(w.start, w.end - w.start);
      if (spelling::LeftAlone(w, word)) return true;
      if (Holds(at + w.start, at + w.end, w.end < stretch.size() ? stretch.at(w.end) : QChar())) {
        heldFrom_ = at + w.start;
        heldTo_ = std::max(at + w.end, held_);
      } else {
        ++wordsChecked;
        if (!spelling::IsKnown(spelling::ForDictionary(word))) found.emplace_back(pos + w.start, w.end - w.start);
      }
      if (TimeUp(pass)) {
        stopped = w.end;
        return false;
      }
      return true;
    });
    return stopped;
  }

  // Whether the word from `start` to `end` (document positions), followed
  // by `next`, is the one being written: the caret stands inside it or at
  // its end, or right after a mark typed after it that may join it to the
  // next letter ("isn'"). A caret at a word's start stands before it: the
  // blank or the key before it finished the word in front.
  bool Holds(int start, int end, QChar next) const {
    if (held_ < 0) return false;
    return (start < held_ && held_ <= end) || (held_ == end + 1 && spelling::JoinsWords(next));
  }

  static bool TimeUp(const Pass& pass) { return pass.sliced && Now() - pass.sliceStart >= kSliceNs; }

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
  QTextCursor end_;  // at the document's end: moved by every change of the text
  std::vector<std::pair<int, int>> dirty_;
  int blockCount_;                        // the document's paragraphs at the last change
  int characters_;                        // its characters at the last change
  std::optional<Change> pending_;         // a change of equal length, text or formats
  bool textMoved_ = false;                // Qt moved a cursor since it was reported
  bool settleQueued_ = false;             // the event loop settles it, should nothing else
  int held_ = -1;                         // the caret in the word held back while written
  int heldFrom_ = -1, heldTo_ = -1;       // where that word starts, and ends or the caret is
  int resume_ = -1;                       // where the last slice stopped within a stretch
  bool writing_ = false;                  // a key of the writer is being handled
  bool writingEnds_ = false;              // the next turn of the event loop ends it
  std::optional<InputMethodKey> input_;   // an input method's event being handled
  bool afterLongChange_ = false;          // checking waits for the area's next paint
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

int64_t SpellingCharactersRead() { return charactersRead; }

int64_t SpellingBusyNs() { return spelling::BusyNs(); }

void SetSpellingSliceClock(std::function<int64_t()> now) { SliceClock() = std::move(now); }

}  // namespace testing

}  // namespace fw
