// Helpers shared by the argument analyzers.
#pragma once

#include <cstdint>

#include "framework/text.h"

namespace argument {

// Number of words of a text: the elements of the text split at one blank,
// empty elements included (an empty text has none).
int64_t WordCount(const fw::Text& text);

}  // namespace argument
