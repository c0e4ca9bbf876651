// Deterministic generated essays for the benchmarks: paragraphs of academic
// prose with citations, transitionals, numbers and a reference list, so that
// every check finds work to do. Also files of generated prose, for the Open
// benchmarks.
#pragma once

#include <cstdint>
#include <string>

#include "framework/text.h"

namespace bench {

inline fw::Text GenerateEssay(int64_t words, uint32_t seed = 12345) {
  static const char* kOpeners[] = {"However,", "Therefore,", "In addition,", "Moreover,", "This",
                                   "The study", "Researchers", "Furthermore,", "Thus,", "It"};
  static const char* kWords[] = {
      "students", "learning", "which",   "that",     "may",      "might",   "have",   "been",
      "research", "shows",    "data",    "analysis", "the",      "of",      "and",    "in",
      "a",        "is",       "are",     "was",      "this",     "they",    "their",  "significant",
      "results",  "because",  "although", "whereas", "evidence", "suggests", "can't", "don't",
      "approximately", "percent", "5",   "12",       "many",     "very",    "really", "thing",
      "policy",   "effect",   "on",      "with",     "for",      "social",  "health", "outcomes"};
  static const char* kCites[] = {"(Smith, 2019)", "(Jones & Lee, 2020)", "(Brown et al., 2018)",
                                 "(Garcia, n.d.)", "(Miller, 2015, p. 4)"};
  uint32_t s = seed;
  auto next = [&s]() { s = s * 1664525u + 1013904223u; return s >> 8; };
  std::string out;
  int64_t count = 0;
  int sentenceInPara = 0, parLen = 5 + int(next() % 5);
  while (count < words) {
    int len = 8 + int(next() % 22);
    std::string sentence = kOpeners[next() % 10];
    for (int i = 1; i < len; ++i) {
      sentence += ' ';
      sentence += kWords[next() % (sizeof(kWords) / sizeof(*kWords))];
    }
    if (next() % 4 == 0) { sentence += ' '; sentence += kCites[next() % 5]; }
    sentence += ". ";
    out += sentence;
    count += len;
    if (++sentenceInPara >= parLen) {
      out += "\n\n";
      sentenceInPara = 0;
      parLen = 5 + int(next() % 5);
    }
  }
  out += "\n\nReferences\n\nSmith, J. (2019). Learning at scale. Journal of Study, 3(2), 1-10.\n"
         "Jones, A., & Lee, B. (2020). Data in schools. Press.\n"
         "Brown, C., Green, D., & White, E. (2018). Health and outcomes. Review, 7, 22-30.\n"
         "Garcia, M. (n.d.). Policy notes. Retrieved from the archive.\n"
         "Miller, R. (2015). Social effects. Books.\n";
  return fw::FromUtf8(out);
}

// Text of one file: the generated essay's prose, cut or repeated to exactly
// the number of characters (all ASCII, so bytes and characters agree).
inline std::string EssayFileText(int64_t chars, uint32_t seed) {
  const std::string essay = fw::ToUtf8(GenerateEssay(chars / 5, seed));
  std::string out;
  out.reserve(static_cast<size_t>(chars));
  while (static_cast<int64_t>(out.size()) < chars) out += essay;
  out.resize(static_cast<size_t>(chars));
  return out;
}

}  // namespace bench
