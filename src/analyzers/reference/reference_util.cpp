#include "analyzers/reference/reference_util.h"

#include <algorithm>

namespace reference {

int64_t PeriodPieces(const fw::Text& paragraph) {
  if (paragraph.empty()) return 0;
  return static_cast<int64_t>(std::count(paragraph.begin(), paragraph.end(), U'.')) + 1;
}

fw::Text Part(const fw::Text& s, int64_t start, int64_t len) {
  if (len <= 0) return fw::Text();
  return fw::Mid(s, start, len);
}

fw::Text SentenceOfPeriodPiece(const fw::Text& paragraph, size_t pieceStart, size_t pieceLength) {
  size_t start = pieceStart;
  if (pieceStart > 0 && paragraph[pieceStart] != U' ') {
    // The period at pieceStart - 1 has no blank after it, so any ". " found
    // lies wholly before it.
    const size_t end = paragraph.rfind(U". ", pieceStart - 1);
    start = end == fw::Text::npos ? 0 : end + 1;
  }
  return paragraph.substr(start, pieceStart + pieceLength - start);
}

}  // namespace reference
