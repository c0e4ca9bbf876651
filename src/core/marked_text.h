// A findings text into which a check wraps words in caret spans, one word
// after another, remembering the spans it made so that they never nest.
#pragma once

#include <vector>

#include "framework/text.h"

namespace textmodel {

class MarkedText {
 public:
  const fw::Text& text() const { return text_; }
  size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  void Append(const fw::Text& s) { text_ += s; }
  void Clear();

  // Wraps every match of find (ignoring case) at or after the 0-based index
  // `from` in carets, left to right without overlap like a replace-all; a
  // match inside a span made before is left as it is. Between the carets
  // stands `spelling` when given, else the matched characters as they were.
  // Only the text from `from` on is rewritten, so a check that marks a word
  // again only needs to mark what it appended since. With wholeWords, a
  // match with a letter or digit directly before or after it is part of a
  // longer word and stays unmarked.
  void Mark(const fw::Text& find, size_t from, const fw::Text* spelling = nullptr,
            bool wholeWords = false);

 private:
  struct Span {
    size_t open, close;  // indexes of the two carets
  };
  fw::Text text_;
  std::vector<Span> spans_;  // in text order, never overlapping
};

}  // namespace textmodel
