// Inclusive terms: every sentence that holds a term of the installed list,
// grouped under the paragraph that holds it.
#include <vector>

#include "analyzers/word_choice/word_choice_util.h"
#include "core/window1.h"
#include "core/wordlists.h"
#include "framework/scheduler.h"

namespace {
using fw::Text;
using word_choice::Eols;

const Text kTitle = U"^Quillora: Inclusive Terms^";
const Text kLabel = U"Quillora: Inclusive Terms";
}  // namespace

void Window1::InclusiveTerms() {
  SetDisplayName(U"Inclusive Terms");
  FillWorkingText();
  // An empty term (two commas in a row, a final comma, an empty or missing
  // list) is found nowhere: the search never finds the empty text.
  const std::vector<Text> terms = fw::Split(wordlists::inclusiveTxt(), U",");
  std::vector<Text> paragraphs = textmodel::Paragraphs(workingtext);

  // A paragraph that holds no term anywhere is left out.
  for (Text& paragraph : paragraphs) {
    bool found = false;
    for (const Text& term : terms) {
      if (fw::InStr(1, paragraph, term) > 0) found = true;
      fw::Yield();
    }
    if (!found) paragraph.clear();
    fw::Yield();
  }

  int64_t hits = 0, entryNumber = 0;
  Text entries, output;
  for (const Text& paragraph : paragraphs) {
    std::vector<Text> pieces = textmodel::Pieces(paragraph);
    if (pieces.size() < 2) {  // no sentence end: no block
      fw::Yield();
      continue;
    }
    for (Text& piece : pieces) {
      if (textmodel::LongEnough(piece)) {
        for (const Text& term : terms) {
          if (fw::InStr(1, piece, term) > 0) {
            ++entryNumber;
            ++hits;
            piece = textmodel::WithoutFinalPeriod(piece);
            piece = word_choice::MarkFirst(piece, term);
            entries += Eols(2) + fw::Str(entryNumber) + U". " + piece + U". " + Eols(2) +
                       U"The word found in this sentence: " + term + Eols(2);
          }
          fw::Yield();
        }
      }
      fw::Yield();
    }
    output += Eols(2) + U"The Paragraph" + Eols(2) + paragraph + Eols(3) + entries + fw::EndOfLine;
    entryNumber = 0;
    entries.clear();
    fw::Yield();
  }

  output = textmodel::UndoProtected(output);
  word_choice::ShortenLineEndRuns(output);

  Findings f;
  f.found = !output.empty();
  f.page = kTitle + output + Eols(2);
  f.block = kTitle + output + fw::EndOfLine;
  f.rows = textmodel::FrequencyRow(kLabel, hits);
  f.single = Eols(5) + output + Eols(5) + U"Please check the Explanations tab for alternative word choices.";
  ReportFindings(f);
}
