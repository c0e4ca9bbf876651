// Lonely transitionals: finds the paragraphs that open with a listed
// transitional and a comma, counts them, and lists the first sentence of each
// whose transitional has a teaching line.
#include <array>

#include "core/window1.h"
#include "core/wordlists.h"
#include "framework/scheduler.h"

namespace {

const Text kTitle = U"^Quillora: Lonely Transitionals^";
const Text kLabel = U"Quillora: Lonely Transitionals";

// Each headword with a full-clause alternative to it. A transitional taken
// from the list produces a finding only when it stands here followed by a
// colon and a blank (case-sensitive).
const std::array<Text, 28> kTeachingLines = {
    U"Accordingly: \"Following the procedure described above ...\"",
    U"Additionally: \"In addition to the problem of waste management ... \"",
    U"Also: \"Deforestation is also a problem in Africa ...\"",
    U"As a result: \"As a result of deforestation ...\"",
    U"As well as (this/that):  \"In addition to the problem of waste management ... \"",
    U"Besides:  \"In addition to the problem of waste management ... \"",
    U"By contrast:  \"In contrast to the problem of waste management ... \"",
    U"Consequently: \"As a consequence of the problem of deforestation ...\"",
    U"Conversely:   \"In contrast to the problem of waste management ... \"",
    U"Especially:  \"A good example of effective solar energy production can be found in ... \"",
    U"For example: \"An example of effective solar energy production can be found in ... \"",
    U"For instance \"An example of effective solar energy production can be found in ... \"",
    U"Furthermore: \"In addition to the problem of waste management .... \"",
    U"Hence: \"As a result of this deforestation, ... \"",
    U"However:  \"In contrast to the problem of waste management ... \"",
    U"In addition:  \"In addition to the problem of waste management ....\"",
    U"In contrast:  \"In contrast to the problem of waste management ... \"",
    U"Indeed:  \"to be added... \"",
    U"In particular:  \"A good example of effective solar energy production can be found in ... \"",
    U"Particularly: \"A good example of effective solar energy production can be found in ... \"",
    U"Likewise: \"Similar to the problem of deforestation, ... \"",
    U"Namely: \"A specific example of the issue of deforestation is ... \"",
    U"Otherwise: \"If this problem with deforestation is not resolved, .... \"",
    U"Similarly: \"Similar to the problem of deforestation, ... \"",
    U"Thereby: \"Through this use of genetic engineering ... \"",
    U"Therefore: \"As a result of this deforestation, ... \"",
    U"Thus: \"As a result of this deforestation, ... \"",
    U"Moreover: ",
};

// The list text without its line feeds.
Text WithoutLineFeeds(const Text& list) {
  Text out;
  out.reserve(list.size());
  for (char32_t c : list) {
    if (c == U'\n') {
      fw::Yield();
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace

void Window1::LonelyTransitionals() {
  const Text list = WithoutLineFeeds(wordlists::LonelyTransitionals());
  FillWorkingText();
  SetDisplayName(U"Lonely Transitionals");

  const Text& eol = fw::EndOfLine;
  const std::vector<Text> paragraphs = textmodel::Paragraphs(workingtext);

  int64_t count = 0;
  Text output;
  for (Text paragraph : paragraphs) {
    while (fw::InStr(paragraph, U"  ") > 0) {
      paragraph = fw::ReplaceAll(paragraph, U"  ", U" ");
      fw::Yield();
    }
    while (fw::InStr(paragraph, U"\t") > 0) {
      paragraph = fw::ReplaceAll(paragraph, U"\t", U"");
      fw::Yield();
    }

    const int64_t comma = fw::InStr(1, paragraph, U",");
    const Text opening = comma > 0 ? fw::Left(paragraph, comma) : Text();
    const int64_t at = opening.empty() ? 0 : fw::InStr(1, list, opening + U" ");
    if (at > 0) {
      // Spelled as in the list, not as in the paragraph.
      const Text listed = fw::Trim(fw::Mid(list, at, fw::Len(opening) - 1));
      const std::vector<Text> pieces = textmodel::Pieces(paragraph);
      if (pieces.size() >= 3 && textmodel::LongEnough(pieces[0])) {
        ++count;
        const Text finding = textmodel::WithoutFinalPeriod(pieces[0]) + U"." + eol + eol;
        // One finding per paragraph, however many teaching lines hold the
        // transitional.
        const Text colonForm = listed + U": ";
        for (const Text& line : kTeachingLines) {
          if (fw::InStrB(1, line, colonForm) > 0) {
            output += fw::Str(count) + U". " + finding;
            break;
          }
        }
      }
    }
    fw::Yield();
  }

  output = textmodel::UndoProtected(output);

  Findings f;
  f.found = !output.empty();
  f.page = kTitle + eol + eol + output;
  f.block = f.page + eol + eol;
  f.single = output;
  f.rows = textmodel::FrequencyRow(kLabel, count);
  ReportFindings(f);
}
