#include "analyzers/argument/argument_util.h"

namespace argument {

int64_t WordCount(const fw::Text& text) {
  if (text.empty()) return 0;
  // Splitting keeps empty elements, so n blanks give n + 1 elements; counting
  // the blanks avoids building the whole list on a long text.
  int64_t blanks = 0;
  for (char32_t c : text)
    if (c == U' ') ++blanks;
  return blanks + 1;
}

}  // namespace argument
