// Numbers: lists the sentences that hold a single digit written as a figure
// between two blanks. It reports only when it lists a sentence: a lone digit
// in a one-sentence paragraph, or one that opens a sentence, lists nothing.
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const Text kTitle = U"^Quillora: Numbers Issues^";
const Text kLabel = U"Quillora: Numbers Issues";

}  // namespace

void Window1::NumbersIssue() {
  SetDisplayName(U"Numbers Issue");
  FillWorkingText();
  const Text eol = fw::EndOfLine;
  const Text intro = Text(U"The following sentences may contain a number/figure issue.") +
                     U" See the explanations menu for further information." + eol + eol;

  std::vector<Text> needles;
  for (int d = 0; d <= 9; ++d) needles.push_back(U" " + fw::Str(d) + U" ");

  std::vector<Text> paragraphs = textmodel::Paragraphs(workingtext);

  // Paragraphs without a lone digit are emptied in the local list.
  for (Text& paragraph : paragraphs) {
    bool marked = false;
    for (const Text& needle : needles) {
      if (fw::InStr(paragraph, needle) > 0) marked = true;
      fw::Yield();
    }
    if (!marked) paragraph.clear();
    fw::Yield();
  }

  Text output;
  int64_t count = 0;
  for (const Text& paragraph : paragraphs) {
    if (!paragraph.empty()) {
      std::vector<Text> pieces = textmodel::Pieces(paragraph);
      if (pieces.size() >= 3) {
        for (Text& piece : pieces) {
          piece = textmodel::WithoutFinalPeriod(piece);
          for (const Text& needle : needles) {
            if (fw::InStr(piece, needle) > 0) {
              ++count;
              output += eol;
              output += fw::Str(count);
              output += U". ";
              output += piece;
              output += U". ";
              break;
            }
            fw::Yield();
          }
          fw::Yield();
        }
      }
    }
    fw::Yield();
  }

  // The marks of the prepared text are left in the quotes as they stand.
  Findings f;
  f.found = count > 0;
  f.page = kTitle + eol + output + eol + eol + eol;
  f.block = kTitle + eol + output + eol + eol + eol + eol;
  f.single = intro + output + eol;
  f.rows = textmodel::FrequencyRow(kLabel, count);
  ReportFindings(f);
}
