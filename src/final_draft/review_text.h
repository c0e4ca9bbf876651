// The texts of the final-report review: response blocks, filed blocks, the
// final report's header, the tilde span of a page and the page captions.
// Pure text work; the review window and the run put the results into their
// controls.
#pragma once

#include <cstdint>

#include "framework/text.h"

namespace review {

using fw::Text;

// The separator line written twice after every filed block.
extern const Text kSeparator;

// The text with every "^" removed.
Text WithoutCarets(const Text& t);

// Page, two line ends, "Student Response", two line ends, the answer, two
// line ends.
Text ResponseBlock(const Text& page, const Text& answer);

// What one press of Submit appends to the final report: the content area's
// text between two line ends before and after, then the two separator lines.
Text FiledBlock(const Text& content);

// The report's header, from its opening tilde to the two line ends after
// the closing tilde behind "FINAL REPORT".
Text ReportHeader();

// The first tilde of a text and the first one after it (1-based positions,
// 0 when there is none). A span is styled only when both exist.
struct TildeSpan {
  int64_t open = 0;
  int64_t close = 0;
  bool Paired() const { return open > 0 && close > open; }
  // Characters from the opening tilde up to the closing one, that one not
  // included; 0 for an unpaired span.
  int64_t Length() const { return Paired() ? close - open : 0; }
};
TildeSpan FindTildeSpan(const Text& t);

// Every "~" becomes one blank.
Text TildesToBlanks(const Text& t);

// "<page>  of  <count>".
Text Counter(int64_t pageNumber, int64_t pageCount);

// The label of the first page: a line end, then the counter.
Text FirstPageLabel(int64_t pageNumber, int64_t pageCount);

// The label of a later page: the caption (title, line end, one blank, the
// counter) from behind its first colon, or the whole caption when it holds
// no colon.
Text LaterPageLabel(const Text& title, int64_t pageNumber, int64_t pageCount);

}  // namespace review
