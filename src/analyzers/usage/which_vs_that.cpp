// Which versus that: deletes every comma-"which" and twenty prepositional
// "which"/"whom" phrases from its own copy of the prepared text, then lists
// every sentence that still holds " which " outside a quotation.
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const Text kTitle = U"^Quillora: THAT vs comma-WHICH^";
const Text kLabel = U"Quillora: THAT vs comma-WHICH";
const Text kPhrases =
    U"beyond which,over which,under which,until which,with whom,to which,for which,through which,"
    U"of which,about which,from which,by which,one which,at which,down which,in which,on which,"
    U"upon which,with which,into which";

}  // namespace

void Window1::WhichVsThat() {
  SetDisplayName(U"Which vs That");
  FillWorkingText();

  // The deletions are made in this check's own copy: the checks after it
  // read the text as prepared.
  Text text = workingtext;
  for (const Text& phrase : fw::Split(kPhrases, U",")) {
    text = fw::ReplaceAll(text, U" " + phrase + U" ", U" ");
    fw::Yield();
  }
  text = fw::ReplaceAll(text, U", which ", U" ");
  text = fw::ReplaceAll(text, U",” which ", U" ");
  text = fw::ReplaceAll(text, U",\" which ", U" ");
  text = fw::ReplaceAll(text, U",' which ", U" ");

  const Text eol2 = fw::EndOfLine + fw::EndOfLine;
  std::vector<Text> paragraphs = textmodel::Paragraphs(text);
  Text output;
  int64_t count = 0;

  for (const Text& paragraph : paragraphs) {
    std::vector<Text> pieces = textmodel::Pieces(paragraph);
    if (pieces.size() > 2) {
      Text entries;
      for (Text& piece : pieces) {
        if (!piece.empty()) {
          piece = textmodel::WithoutFinalPeriod(piece);
          const int64_t w = fw::InStr(piece, U" which ");
          if (w != 0) {
            // A "which" before the second straight double quote counts as quoted.
            const int64_t q1 = fw::InStr(piece, U"\"");
            const int64_t q2 = fw::InStr(q1 + 1, piece, U"\"");
            if (q1 + q2 == 0 || q2 < w) {
              ++count;
              entries += fw::Str(count);
              entries += U". ";
              entries += piece;
              entries += U".";
              entries += eol2;
            }
          }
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
