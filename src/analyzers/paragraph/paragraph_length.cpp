// Paragraph length: reports every paragraph with 15 or more sentence ends
// and supplies the two header rows of the frequency report (words in the
// essay, paragraphs processed).
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const Text kTitle = U"^Quillora: Paragraph Length^";
const Text kSentenceCount = U"Number of sentences = ";
const Text kWordsRow = U"Total Number of Words in Essay: ";
const Text kParagraphsRow = U"Number of Paragraphs Processed: ";
const Text kLabel = U"Quillora: Paragraph Length";

// 15 occurrences of ". " make a paragraph too long.
constexpr size_t kFlagPieces = 16;

}  // namespace

void Window1::ParagraphLength() {
  SetDisplayName(U"Paragraph Length");
  FillWorkingText();

  const Text& eol = fw::EndOfLine;

  const int64_t wordTotal = textmodel::WordCount(workingtext);

  const std::vector<Text> paragraphs = textmodel::Paragraphs(workingtext);

  int64_t processed = 0;
  for (const Text& paragraph : paragraphs) {
    const std::vector<Text> pieces = textmodel::Pieces(paragraph);
    if (pieces.size() >= 3 && textmodel::LongEnough(pieces[0])) ++processed;
    fw::Yield();
  }

  int64_t flagged = 0;
  Text findings;
  for (const Text& paragraph : paragraphs) {
    const std::vector<Text> pieces = textmodel::Pieces(paragraph);
    if (pieces.size() >= kFlagPieces) {
      ++flagged;
      findings += kTitle;
      findings += eol + eol;
      findings += paragraph;
      findings += eol + eol;
      findings += kSentenceCount + fw::Str(static_cast<int64_t>(pieces.size()) - 1);
      findings += eol + eol + eol + eol;
    }
    fw::Yield();
  }

  findings = textmodel::UndoProtected(findings);

  // The page carries its own titles and goes to the single-page text as it
  // stands; the two header rows come before the check's own row.
  Findings f;
  f.found = !findings.empty();
  f.page = findings;
  f.block = findings;
  f.single = findings;
  f.noIssue = U"No Issues Identified";
  f.rows = kWordsRow + U"\t" + fw::Str(wordTotal) + eol;
  f.rows += kParagraphsRow + U"\t" + fw::Str(processed) + eol;
  f.rows += textmodel::FrequencyRow(kLabel, flagged);
  ReportFindings(f);
}
