// Helpers shared by the reference and punctuation analyzers.
#pragma once

#include <cstdint>

#include "framework/text.h"

namespace reference {

// Number of pieces the paragraph falls into when split at every single
// period (protected-period marks count twice); an empty paragraph has none.
int64_t PeriodPieces(const fw::Text& paragraph);

// The part of s of len characters from the 1-based position start; a part of
// zero or negative length is the empty text.
fw::Text Part(const fw::Text& s, int64_t start, int64_t len);

// The sentence of a paragraph that holds the period piece of pieceLength
// characters starting at the 0-based index pieceStart. A piece cut off by a
// period that no blank follows (a decimal "12.3", a figure label "12.19", a
// web address) is only the sentence's tail: the sentence then reaches back to
// the blank after the ". " before it, or to the paragraph's start.
fw::Text SentenceOfPeriodPiece(const fw::Text& paragraph, size_t pieceStart, size_t pieceLength);

}  // namespace reference
