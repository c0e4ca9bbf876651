// Problematic reference positioning: paragraphs whose one citation closes
// their last sentence, as if the whole paragraph came from one source.
#include <vector>

#include "analyzers/reference/reference_util.h"
#include "core/window1.h"
#include "framework/scheduler.h"

void Window1::ReferencingIssues2() {
  SetDisplayName(U"Problematic Reference Positioning");
  FillWorkingText();

  const Text& eol = fw::EndOfLine;
  const Text text = workingtext;
  Text output;
  int64_t count = 0;

  if (textmodel::IsLongAuthorDatePaper(text)) {
    std::vector<Text> paragraphs = textmodel::Paragraphs(text);

    // Paragraphs with more than one citation are set aside (emptied).
    for (Text& p : paragraphs) {
      if (reference::PeriodPieces(p) > customNoSent) {
        int64_t closing = 0;
        int64_t pos = fw::InStr(1, p, U")");
        fw::Yield();
        while (pos != 0) {
          ++closing;
          pos = fw::InStr(pos + 1, p, U")");
          fw::Yield();
        }
        if (closing > 1) p.clear();
      }
      fw::Yield();
    }

    for (const Text& p : paragraphs) {
      // A paragraph needs two period pieces to have one before the last; a
      // custom number of sentences below 1 would otherwise let the empty
      // paragraphs through.
      if (reference::PeriodPieces(p) > customNoSent && reference::PeriodPieces(p) >= 2) {
        std::vector<Text> pieces = fw::Split(p, U".");
        const Text& lastSentence = pieces[pieces.size() - 2];
        // A "|" means the sentence ends behind a protected period or a
        // quote end, not in the citation itself.
        if (fw::Contains(fw::Right(lastSentence, 5), U")") && !fw::Contains(lastSentence, U"|")) {
          // The entry quotes the whole sentence, also when an unspaced period
          // (a decimal, a figure label, a web address) cut the piece.
          const size_t pieceStart = p.size() - pieces.back().size() - 1 - lastSentence.size();
          ++count;
          output += eol + fw::Str(count) + U". ";
          output += reference::SentenceOfPeriodPiece(p, pieceStart, lastSentence.size());
          output += U"." + eol + eol;
        }
      }
      fw::Yield();
    }
  }

  output = textmodel::UndoProtected(output);
  output = fw::ReplaceAll(output, U"~", U"");

  Findings f;
  f.found = !output.empty();
  f.page = U"^Quillora: Problematic Reference Positioning^" + eol + output;
  f.block = f.page + eol + eol;
  f.single = output + eol + eol;
  f.rows = textmodel::FrequencyRow(U"Quillora: Problematic Reference Positioning", count);
  ReportFindings(f);
}
