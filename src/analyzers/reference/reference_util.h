// Helpers shared by the reference and punctuation analyzers.
#pragma once

#include <cstdint>

#include "framework/text.h"

namespace reference {

// Number of pieces the paragraph falls into when split at every single
// period (protected-period marks count twice); an empty paragraph has none.
int64_t PeriodPieces(const fw::Text& paragraph);

// Number of words when the text is split at single blanks (empty pieces
// included); the empty text has none.
int64_t WordCount(const fw::Text& text);

// Whether the text reads as a long author-date paper: at least 1000 words,
// no numbered citation "[1]" and at least one "(".
bool PassesReferenceGate(const fw::Text& text);

// The part of s of len characters from the 1-based position start; a part of
// zero or negative length is the empty text.
fw::Text Part(const fw::Text& s, int64_t start, int64_t len);

}  // namespace reference
