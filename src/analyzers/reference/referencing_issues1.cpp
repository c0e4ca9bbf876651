// Missing references: pairs of neighbouring long paragraphs of a long
// author-date paper of which neither holds a parenthetical citation.
#include <vector>

#include "analyzers/reference/reference_util.h"
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

// A paragraph long enough to need a citation: 100 characters, 10 words and
// 5 period pieces at least.
bool IsLongParagraph(const Text& p) {
  return fw::Len(p) >= 100 && textmodel::BlankSplitCount(p) >= 10 && reference::PeriodPieces(p) >= 5;
}

}  // namespace

void Window1::ReferencingIssues1() {
  SetDisplayName(U"Missing References");
  FillWorkingText();

  const Text& eol = fw::EndOfLine;
  const Text text = workingtext;
  Text output;
  int64_t count = 0;

  if (textmodel::IsLongAuthorDatePaper(text)) {
    std::vector<Text> paragraphs = textmodel::Paragraphs(text);
    std::vector<Text> longParagraphs;
    for (Text& p : paragraphs) {
      if (IsLongParagraph(p)) longParagraphs.push_back(std::move(p));
      fw::Yield();
    }

    for (size_t i = 0; i < longParagraphs.size(); ++i) {
      const Text& first = longParagraphs[i];
      // Only the first paragraph of a pair is held against the custom number
      // of sentences.
      bool opensPair = reference::PeriodPieces(first) > customNoSent &&
                       !fw::Contains(first, U"(") && i + 1 < longParagraphs.size() &&
                       !fw::Contains(longParagraphs[i + 1], U"(");
      if (opensPair) {
        ++count;
        output += U"Example";
        output += eol + eol + U"Paragraph  1 " + eol;
        output += first;
        output += eol + eol + U"Paragraph 2 " + eol + eol;
        output += longParagraphs[i + 1];
        output += eol + eol;
      }
      fw::Yield();
    }
  }

  output = textmodel::UndoProtected(output);
  output = fw::ReplaceAll(output, U"~", U"");

  Findings f;
  f.found = !output.empty();
  f.page = U"^Quillora: Missing References^" + eol + eol + output;
  f.block = f.page;
  f.single = output + eol + eol;
  f.rows = textmodel::FrequencyRow(U"Quillora: Missing References", count);
  ReportFindings(f);
}
