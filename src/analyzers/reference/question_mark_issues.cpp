// Question-mark check: a period or a comma right after a closing double
// quotation mark. Every such place is marked with a tilde in the check's own
// copy of the prepared text, and each sentence holding a tilde is listed.
#include <vector>

#include "core/window1.h"
#include "framework/scheduler.h"

void Window1::QuestionMarkIssues() {
  // This check has no single-check branch and no frequency row, and it does
  // not prepare the text itself: the caller must have filled workingtext.
  SetDisplayName(U"Question Mark Issues");

  // The tildes are set in this check's own copy of the prepared text.
  Text text = fw::ReplaceAll(workingtext, U"\".", U"~\".");
  text = fw::ReplaceAll(text, U"\",", U"~\",");
  text = fw::ReplaceAll(text, U"”.", U"~”.");
  text = fw::ReplaceAll(text, U"”,", U"~”,");

  const Text& eol = fw::EndOfLine;
  std::vector<Text> paragraphs = textmodel::Paragraphs(text);
  Text output;
  Text paragraphFindings;
  int64_t count = 0;

  for (const Text& paragraph : paragraphs) {
    std::vector<Text> pieces = textmodel::Pieces(paragraph);
    if (pieces.size() >= 3) {
      for (Text& piece : pieces) {
        if (!piece.empty()) {
          piece = textmodel::WithoutFinalPeriod(piece);
          if (fw::Contains(piece, U"~")) {
            ++count;
            paragraphFindings += fw::Str(count) + U". ";
            paragraphFindings += piece;
            paragraphFindings += U"." + eol + eol;
          }
        }
        fw::Yield();
      }
    }
    output += paragraphFindings;
    paragraphFindings.clear();
    fw::Yield();
  }

  output = textmodel::UndoProtected(output);
  output = fw::ReplaceAll(output, U"~", U"");

  if (!output.empty() && output != U" ") {
    Text page = U"^Question Mark Issues^" + eol + eol + output;
    results.push_back(page);
    ProcessEverythingTextResult += page;
  }
}
