#include "core/marked_text.h"

#include <algorithm>

namespace textmodel {

void MarkedText::Clear() {
  text_.clear();
  spans_.clear();
}

void MarkedText::Mark(const fw::Text& find, size_t from, const fw::Text* spelling,
                      bool wholeWords) {
  if (find.empty() || from >= text_.size()) return;
  const auto first = std::lower_bound(spans_.begin(), spans_.end(), from,
                                      [](const Span& s, size_t at) { return s.open < at; });
  auto old = first;
  std::vector<Span> spans;  // from `from` on, at their places in the new text
  fw::Text tail;            // the new text from `from` up to `last`
  size_t last = from;       // old index up to which the text was taken over
  // Index in the new text of an old index at or after `last`.
  auto moved = [&](size_t x) { return from + tail.size() + (x - last); };
  // The old span taken over last, while no new span follows it.
  const Span* lastOld = nullptr;
  auto keepOld = [&](size_t before) {
    for (; old != spans_.end() && old->open < before; ++old) {
      spans.push_back({moved(old->open), moved(old->close)});
      lastOld = &*old;
    }
  };
  int64_t p = fw::InStr(static_cast<int64_t>(from) + 1, text_, find);
  while (p > 0) {
    const size_t at = static_cast<size_t>(p - 1), end = at + find.size();
    if (wholeWords && ((at > 0 && fw::IsLetterOrDigit(text_[at - 1])) ||
                       (end < text_.size() && fw::IsLetterOrDigit(text_[end])))) {
      p = fw::InStr(p + 1, text_, find);
      continue;
    }
    keepOld(end);
    if (lastOld && lastOld->close >= at) {
      // Inside a span made before: go on after its closing caret.
      p = fw::InStr(static_cast<int64_t>(lastOld->close) + 2, text_, find);
      continue;
    }
    tail.append(text_, last, at - last);
    const size_t open = from + tail.size();
    tail += U'^';
    if (spelling)
      tail += *spelling;
    else
      tail.append(text_, at, find.size());
    tail += U'^';
    spans.push_back({open, from + tail.size() - 1});
    lastOld = nullptr;
    last = end;
    p = fw::InStr(static_cast<int64_t>(end) + 1, text_, find);
  }
  if (last == from) return;  // nothing marked
  keepOld(fw::Text::npos);
  tail.append(text_, last, fw::Text::npos);
  text_.resize(from);
  text_ += tail;
  spans_.erase(first, spans_.end());
  spans_.insert(spans_.end(), spans.begin(), spans.end());
}

}  // namespace textmodel
