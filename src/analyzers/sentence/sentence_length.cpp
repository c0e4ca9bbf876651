// Sentence length: reports every sentence of more than 51 words, with its
// number of words and its number of possible wandering points (listed joining
// words that stand between two blanks).
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const int64_t kWordThreshold = 51;

// The joining words sought between blanks; "which" stands twice on purpose:
// the second pass only catches a "which" right after another one.
const Text kWanderingList = U"which,that,and,because,whether,who,where,what,which,why,but,so,as,since";
const Text kPointMark = U" ~ ";

// Number of wandering points of one long piece.
int64_t WanderingPoints(const Text& piece, const std::vector<Text>& list) {
  Text copy = piece;
  for (const Text& entry : list) {
    copy = fw::ReplaceAll(copy, U" " + entry + U" ", kPointMark);
    fw::Yield();
  }
  return fw::Count(copy, kPointMark);
}

}  // namespace

void Window1::SentenceLength() {
  SetDisplayName(U"Sentence Length");
  FillWorkingText();

  const Text& eol = fw::EndOfLine;
  const std::vector<Text> list = fw::Split(kWanderingList, U",");
  int64_t count = 0;
  Text findings;

  for (const Text& paragraph : textmodel::Paragraphs(workingtext)) {
    for (const Text& piece : textmodel::Pieces(paragraph)) {
      // Quotations, citations and questions are left out.
      const bool excluded = fw::Contains(piece, U"(") || fw::Contains(piece, U"\"") ||
                            fw::Contains(piece, U"\u201D") || fw::Contains(piece, U"?");
      if (!excluded && textmodel::LongEnough(piece)) {
        // The leading blank of the text or a doubled blank makes no word.
        const int64_t words = textmodel::WordCount(piece);
        if (words > kWordThreshold) {
          ++count;
          const int64_t points = WanderingPoints(piece, list);
          findings += eol;
          findings += fw::Str(count) + U". " + piece + U".";
          findings += eol + eol;
          findings += U"Number of Words = " + fw::Str(words);
          findings += eol;
          findings += U"Number of POSSIBLE wandering points = " + fw::Str(points);
          findings += eol;
          findings += U"(Wandering points are words like 'and,' 'but,' 'that,' 'which,' etc. ) ";
          findings += eol + eol;
        }
      }
      fw::Yield();
    }
    fw::Yield();
  }

  findings = textmodel::UndoProtected(findings);

  const Text page = U"^Quillora: Sentence Length^" + eol + findings;
  Findings f;
  f.found = !findings.empty();
  f.page = page;
  f.block = page + eol + eol;
  f.rows = textmodel::FrequencyRow(U"Quillora: Sentence Length", count);
  f.single = findings;
  ReportFindings(f);
}
