// Contractions: lists the sentences that hold a contracted form and
// highlights the form. Before searching it turns "  . " into " . " and every
// straight apostrophe into a typographic one in its own copy of the prepared
// text.
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const Text kTitle = U"^Quillora: Contractions^ ";
const Text kLabel = U"Quillora: Contractions";
// First hit wins, so the order decides which form a sentence is listed under.
const Text kForms =
    U"’t,’m,’ll,’re,’ve, he’s, she’s, it’s, couldn’t, shouldn’t, could’ve, would’ve, that’s,’d, doesn’t";

}  // namespace

void Window1::Contractions() {
  FillWorkingText();
  SetDisplayName(U"Contractions");

  // The apostrophes are turned in this check's own copy only.
  Text text = textmodel::TidiedPeriodBlanks(workingtext);
  text = fw::ReplaceAll(text, U"'", U"’");

  const std::vector<Text> forms = fw::Split(kForms, U",");
  const Text eol2 = fw::EndOfLine + fw::EndOfLine;
  std::vector<Text> paragraphs = textmodel::Paragraphs(text);
  Text output;
  int64_t count = 0;

  for (const Text& paragraph : paragraphs) {
    std::vector<Text> pieces = textmodel::Pieces(paragraph);
    // customNoSent is read anew for every paragraph.
    if (static_cast<int64_t>(pieces.size()) > customNoSent) {
      Text entries;
      for (Text& piece : pieces) {
        piece = textmodel::WithoutFinalPeriod(piece);
        for (const Text& form : forms) {
          const Text beforeBlank = form + U" ";
          const Text beforeComma = form + U",";
          if (fw::InStr(piece, beforeBlank) > 0 || fw::InStr(piece, beforeComma) > 0) {
            ++count;
            // The highlight keeps the writer's own letters.
            piece = fw::ReplaceAllKeepCase(piece, beforeBlank, U"^" + beforeBlank + U"^");
            piece = fw::ReplaceAllKeepCase(piece, beforeComma, U"^" + beforeComma + U"^");
            entries += fw::Str(count);
            entries += U". ";
            entries += piece;
            entries += U".";
            entries += eol2;
            break;
          }
          fw::Yield();
        }
        fw::Yield();
      }
      output += entries;
    }
    fw::Yield();
  }

  output = textmodel::UndoProtected(output);

  Findings f;
  f.found = !output.empty();
  f.page = kTitle + eol2 + output;
  f.block = f.page + eol2;
  f.single = output;
  f.rows = textmodel::FrequencyRow(kLabel, count);
  ReportFindings(f);
}
