// May versus might have: marks every " might have " of its own copy of the
// prepared text as " ~might have~ " and lists the sentences that still hold
// " might ". The checks after it read the text as prepared.
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const Text kTitle = U"^Quillora: May vs Might Have^";
const Text kLabel = U"Quillora: May vs Might Have";

}  // namespace

void Window1::MayVsMightHave() {
  SetDisplayName(U"May Vs Might Have");
  FillWorkingText();

  const Text text = fw::ReplaceAllB(workingtext, U" might have ", U" ~might have~ ");

  const Text eol = fw::EndOfLine;
  const Text eol2 = eol + eol;
  std::vector<Text> paragraphs = textmodel::Paragraphs(text);
  // The first paragraph's entries start after one blank.
  Text buffer = U" ";
  Text output;
  int64_t count = 0;

  for (const Text& paragraph : paragraphs) {
    std::vector<Text> pieces = textmodel::Pieces(paragraph);
    if (pieces.size() > 2) {
      for (Text& piece : pieces) {
        if (!piece.empty()) {
          piece = textmodel::WithoutFinalPeriod(piece);
          if (fw::InStr(piece, U" might ") > 0) {
            ++count;
            buffer += eol;
            buffer += fw::Str(count);
            buffer += U". ";
            buffer += piece;
            buffer += U".";
            buffer += eol2;
          }
        }
        fw::Yield();
      }
      output += buffer;
    }
    buffer.clear();
    fw::Yield();
  }

  output = textmodel::UndoProtected(output);
  output = fw::ReplaceAll(output, U"~", U"");

  Findings f;
  f.found = !output.empty() && output != U" ";
  f.page = kTitle + eol + output;
  f.block = f.page + eol2;
  f.single = output;
  f.rows = textmodel::FrequencyRow(kLabel, count);
  ReportFindings(f);
}
