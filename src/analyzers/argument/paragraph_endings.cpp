// Paragraph endings: in a text of more than 1000 words, the last sentence of
// every paragraph of more than one sentence is listed, numbered in text
// order, so the writer can read the endings one after the other.
//
// Unlike the other checks it stores its display name only at its end and
// only in a run, never prepares the text itself, writes no frequency row and
// does not end its group.
#include <vector>

#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const Text kDisplayName = U"Paragraph Endings";
const Text kTitle = U"^Quillora: Paragraph Endings^";

// Replaces every occurrence of find until none is left, one pass at a time.
Text Collapse(Text entry, const Text& find, const Text& with) {
  for (;;) {
    const bool found = fw::InStrB(entry, find) > 0;
    if (found) entry = fw::ReplaceAllB(entry, find, with);
    fw::Yield();
    if (!found) return entry;
  }
}

}  // namespace

void Window1::ParagraphEndings() {
  const Text& e = fw::EndOfLine;
  Text output;
  int64_t number = 0;
  if (textmodel::BlankSplitCount(workingtext) > 1000) {
    for (Text entry : textmodel::Paragraphs(workingtext)) {
      entry = Collapse(std::move(entry), U"  ", U" ");
      entry = Collapse(std::move(entry), U"\t", U"");
      const std::vector<Text> pieces = textmodel::Pieces(entry);
      if (pieces.size() >= 3) {
        Text last = pieces.back();
        if (last.empty()) last = pieces[pieces.size() - 2];
        if (textmodel::LongEnough(last)) {
          ++number;
          output += fw::Str(number) + U". " + textmodel::WithoutFinalPeriod(last) + U"." + e + e + e + e;
        }
        fw::Yield();
      }
      fw::Yield();
    }
  }
  output = textmodel::UndoProtected(output);

  Findings f;
  f.found = !output.empty();
  f.page = kTitle + e + e + output;
  f.block = f.page;
  f.single = output;
  f.writeRows = false;
  // In a run the name appears only now, when the work is done.
  if (!singleMethodCalled) SetDisplayName(kDisplayName);
  ReportFindings(f);
}
