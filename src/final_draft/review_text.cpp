/*
 * Builds the review's texts with plain string work: it strips carets, wraps a page and an answer
 * into a response block, closes each filed block with two separator lines, writes the report
 * header and finds its tilde span, and makes the page captions from a "page  of  count" counter.
 */
#include "final_draft/review_text.h"

namespace review {

namespace {
const Text& eol() { return fw::EndOfLine; }
}  // namespace

const Text kSeparator = U"------------------------------------";

Text WithoutCarets(const Text& t) { return fw::ReplaceAllB(t, U"^", U""); }

Text ResponseBlock(const Text& page, const Text& answer) {
  Text b = page;
  b += eol() + eol();
  b += U"Student Response";
  b += eol() + eol();
  b += answer;
  b += eol() + eol();
  return b;
}

Text FiledBlock(const Text& content) {
  Text b = eol() + eol();
  b += content;
  b += eol() + eol();
  b += kSeparator + eol();
  b += kSeparator + eol() + eol();
  return b;
}

Text ReportHeader() {
  Text h = U"~Your Final Report is ready to be sent to your instructor." + eol();
  h += U" You should paste it into a Word document and send it via email or however your "
       U"instructor has requested." + eol();
  h += U" Once you have done so, you can CLOSE this window." + eol() + eol();
  h += Text(81, U' ');
  h += U"FINAL REPORT~" + eol() + eol();
  return h;
}

TildeSpan FindTildeSpan(const Text& t) {
  TildeSpan s;
  s.open = fw::InStrB(t, U"~");
  // The search for the closing tilde starts one past the opening one, with 1-based positions:
  // "a~b~" gives open 2 and close 4, while "ab" leaves both at 0.
  if (s.open > 0) s.close = fw::InStrB(s.open + 1, t, U"~");
  return s;
}

Text TildesToBlanks(const Text& t) { return fw::ReplaceAllB(t, U"~", U" "); }

Text Counter(int64_t pageNumber, int64_t pageCount) {
  return fw::Str(pageNumber) + U"  of  " + fw::Str(pageCount);
}

Text FirstPageLabel(int64_t pageNumber, int64_t pageCount) {
  return eol() + Counter(pageNumber, pageCount);
}

Text LaterPageLabel(const Text& title, int64_t pageNumber, int64_t pageCount) {
  const Text caption = title + eol() + U" " + Counter(pageNumber, pageCount);
  const int64_t colon = fw::InStrB(caption, U":");
  // For the title "Topic: X" on page 2 of 5, the label keeps " X", a line end, then " 2  of  5"; a
  // title without a colon keeps the whole caption.
  return colon > 0 ? fw::Mid(caption, colon + 1) : caption;
}

}  // namespace review
