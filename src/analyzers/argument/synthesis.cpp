// Synthesis of sources: in a long author-date paper, a paragraph shows
// synthesis when it cites two different years from 2000 to 2022, or "n.d."
// and one such year. Fewer than four such paragraphs is an issue, and the
// paragraphs that do show synthesis are listed. Ends the textual group.
#include <vector>

#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const Text kDisplayName = U"Synthesis";
const Text kTitle = U"^Quillora: Synthesis^";
const Text kLabel = U"Quillora: Synthesis";
const Text kMessage =
    U"Synthesis Issue: Most papers above 1000 words have multiple paragraphs demonstrating 'synthesis.' "
    U"If Quillora could detect any paragraphs with synthesis, they are provided below. Please see "
    U"'explanations' menu for more details.";

// Whether the paragraph cites two different years from 2000 to 2022, or
// "n.d." and one such year.
bool ShowsSynthesis(const Text& paragraph) {
  Text firstDate = fw::InStr(paragraph, U"n.d.") > 0 ? Text(U"n.d.") : Text();
  for (int year = 2000; year <= 2022; ++year) {
    const Text yearText = fw::Str(year);
    if (fw::InStr(paragraph, yearText) > 0) {
      if (!firstDate.empty()) return true;
      firstDate = yearText;
    }
    fw::Yield();
  }
  return false;
}

}  // namespace

void Window1::Synthesis() {
  SetDisplayName(kDisplayName);
  FillWorkingText();

  const Text& e = fw::EndOfLine;
  int64_t count = 0;
  Text body;
  const bool gatePassed = textmodel::IsLongAuthorDatePaper(workingtext);
  if (gatePassed) {
    std::vector<Text> paragraphs = textmodel::Paragraphs(workingtext);
    for (Text& paragraph : paragraphs) {
      // Every period counts here, also those of the protected-period mark.
      const bool examined = static_cast<int64_t>(fw::SplitB(paragraph, U".").size()) > customNoSent;
      if (examined && ShowsSynthesis(paragraph))
        ++count;
      else
        paragraph.clear();
      fw::Yield();
    }
    for (const Text& paragraph : paragraphs) {
      if (!paragraph.empty()) body += e + paragraph + e + e;
      fw::Yield();
    }
  }
  body = textmodel::UndoProtected(body);
  body = fw::ReplaceAllB(body, U"~", U"");

  Findings f;
  f.found = count < 4 && !body.empty() && body != U" ";
  f.page = kTitle + e + e + body;
  // A long author-date paper without any paragraph of synthesis has the
  // issue as much as one with a few: its page says so as the single check
  // does.
  if (gatePassed && count == 0) {
    f.found = true;
    f.page = kTitle + e + e + kMessage + e + e;
  }
  f.block = f.page;
  f.rows = textmodel::FrequencyRow(kLabel, count);
  f.single = kMessage + e + e + body + e + e;
  // With four or more paragraphs there is no issue; with none, the message
  // stands with nothing below it.
  f.noIssue = count >= 4 ? Text(U"No issues identified.") : kMessage + e + e + e + e;
  f.lastOfGroup = true;
  // Without a page the name is stored once more before the row.
  if (!singleMethodCalled && !f.found) SetDisplayName(kDisplayName);
  ReportFindings(f);
}
