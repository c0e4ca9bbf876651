// Choppy sentences: reports short inner sentences of a paragraph that hold
// nothing that joins clauses (no comma and none of the connecting words and
// marks), once at least three of them occur in the whole text.
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

// The first 15 entries are sought as words between blanks, the rest as
// single characters (the comma stands twice).
const Text kConnectors =
    U"also this these that those and but so because which as since yet still already , , ; : ! ? "
    U"\u201D \u201C ( [";
const size_t kWordConnectors = 15;
const int64_t kMaxWords = 10;   // a piece of this many words or more is not choppy
const int64_t kMinFindings = 3;  // fewer findings are not reported

bool HoldsConnector(const Text& piece, const std::vector<Text>& connectors) {
  for (size_t i = 0; i < connectors.size(); ++i) {
    const Text form = i < kWordConnectors ? U" " + connectors[i] + U" " : connectors[i];
    if (fw::InStr(1, piece, form) > 0) return true;
    fw::Yield();
  }
  return false;
}

}  // namespace

void Window1::ChoppySentences() {
  FillWorkingText();
  SetDisplayName(U"Choppy Sentences");

  const Text& eol = fw::EndOfLine;
  const std::vector<Text> connectors = fw::Split(kConnectors, U" ");

  // Paragraphs without a period, empty ones and lone blanks are passed over.
  std::vector<Text> paragraphs;
  for (Text& paragraph : textmodel::Paragraphs(workingtext)) {
    // Splitting at "." gives two pieces or more exactly when a period occurs.
    const bool keep = fw::Contains(paragraph, U".") && paragraph != U" ";
    if (keep) paragraphs.push_back(std::move(paragraph));
    fw::Yield();
  }

  int64_t nextNumber = 1;
  int64_t findingCount = 0;
  Text entries;
  for (const Text& paragraph : paragraphs) {
    const std::vector<Text> pieces = textmodel::Pieces(paragraph);
    const int64_t n = static_cast<int64_t>(pieces.size());
    // Neither the first piece nor the last three are examined.
    if (n >= 3) {
      for (int64_t i = 1; i <= n - 4; ++i) {
        Text piece = pieces[static_cast<size_t>(i)];
        // The length in characters is set against the custom number.
        if (fw::Len(piece) > customNoSent) {
          piece = textmodel::WithoutFinalPeriod(piece);
          const bool fewWords =
              static_cast<int64_t>(textmodel::Words(piece).size()) < kMaxWords;
          if (fewWords && !HoldsConnector(piece, connectors)) {
            entries += eol;
            entries += fw::Str(nextNumber) + U". " + piece + U".";
            entries += eol;
            ++nextNumber;
            ++findingCount;
          }
        }
        fw::Yield();
      }
    }
    fw::Yield();
  }

  Text findings;
  if (findingCount >= kMinFindings) findings = entries + eol;
  findings = textmodel::UndoProtected(findings);

  const Text page = U"^Quillora: Choppy Sentences^" + eol + findings;
  Findings f;
  f.found = !findings.empty();
  f.page = page;
  f.block = page + eol;
  f.rows = textmodel::FrequencyRow(U"Quillora: Choppy Sentences", f.found ? findingCount : 0);
  f.single = findings;
  ReportFindings(f);
}
