/*
 * Text helpers for the word-choice checks. fw::InStr positions are 1-based, with 0 meaning no
 * match, so each routine tests for 0 and subtracts one before slicing s.
 */
#include "analyzers/word_choice/word_choice_util.h"

#include "framework/scheduler.h"

namespace word_choice {

fw::Text Eols(int n) {
  fw::Text out;
  for (int i = 0; i < n; ++i) out += fw::EndOfLine;
  return out;
}

fw::Text MarkFirst(const fw::Text& s, const fw::Text& find) {
  const int64_t p = fw::InStr(s, find);
  if (p == 0) return s;
  // A match at the very start gives p = 1 and so at = 0.
  const size_t at = static_cast<size_t>(p - 1);
  fw::Text out;
  out.reserve(s.size() + 2);
  out.append(s, 0, at);
  out += U'^';
  out.append(s, at, find.size());
  out += U'^';
  out.append(s, at + find.size(), fw::Text::npos);
  return out;
}

fw::Text ReplaceAllKeepLetters(const fw::Text& s, const fw::Text& find, const fw::Text& with) {
  int64_t p = fw::InStr(s, find);
  if (p == 0) return s;
  fw::Text out;
  out.reserve(s.size() + 16);
  size_t last = 0;
  while (p != 0) {
    const size_t at = static_cast<size_t>(p - 1);
    const size_t end = at + find.size();
    out.append(s, last, at - last);
    size_t k = at;  // next character of the match to take a letter from
    for (char32_t w : with) {
      if (!fw::IsLetterOrDigit(w)) {
        out += w;
        continue;
      }
      while (k < end && !fw::IsLetterOrDigit(s[k])) ++k;
      // Once the match has no letters or digits left, with's own letters are written: match "Ab"
      // with "_x_y_z" gives "_A_b_z".
      if (k < end) {
        out += s[k];
        ++k;
      } else {
        out += w;
      }
    }
    last = end;
    // Searching again from one past the match keeps the matches from overlapping.
    p = fw::InStr(static_cast<int64_t>(last) + 1, s, find);
  }
  out.append(s, last, fw::Text::npos);
  return out;
}

void ShortenLineEndRuns(fw::Text& s) {
  const fw::Text five = Eols(5), four = Eols(4);
  while (fw::InStr(s, five) != 0) {
    s = fw::ReplaceAll(s, five, four);
    fw::Yield();
  }
}

}  // namespace word_choice
