// Doubled transitionals: reports every paragraph in which one transitional
// opens a sentence (with a comma) and opens a later sentence again, naming
// the repeated transitionals and marking them in the numbered sentences.
#include <algorithm>

#include "core/marked_text.h"
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const Text kTitle = U"^Quillora: Doubled Transitional^ ";
const Text kHeader = U"The repeated transitionals in this paragraph include the following: ";
const Text kLabel = U"Quillora: Doubled Transitional";

// Examined in this order; "As a result" stands twice.
const Text kTransitionals =
    U"More specifically,Accordingly,This is because,According,Especially,Finally,In the "
    U"meantime,So then,Afterward,Afterwards,For example,In this case,In that case,Soon,Also,For "
    U"instance,Incidentally,Subsequently,As a result,For the most part,Including,Such as,As "
    U"such,As a result,Furthermore,Lastly,As a rule,Generally,Later,Thereby,As an "
    U"example,Hence,Likewise,Therefore,Before,Here,Namely,Thus,Besides,However,Next,To begin "
    U"with,Beyond,In addition,Additionally,Opposite,To summarize,By the way,That is,In "
    U"brief,Ordinarily,Compared to,Compared with,In comparison,Otherwise,Together,Consequently,In "
    U"conclusion,Over there,Under,Conversely,In particular,Particularly,Usually,Coupled "
    U"with,In short,Regularly,Wherefore,On the contrary";

}  // namespace

void Window1::DoubleTransitionals() {
  SetDisplayName(U"Double Transitionals");
  FillWorkingText();
  const Text text = textmodel::TidiedPeriodBlanks(workingtext);

  const Text& eol = fw::EndOfLine;
  const std::vector<Text> entries = fw::Split(kTransitionals, U",");
  const std::vector<Text> paragraphs = textmodel::Paragraphs(text);

  Text page;
  int64_t reported = 0;
  for (const Text& paragraph : paragraphs) {
    // The doubled entries, in list order, each named once (an entry that
    // stands twice in the list is still one transitional).
    std::vector<Text> doubled;
    for (const Text& t : entries) {
      const int64_t first = fw::InStr(1, paragraph, U". " + t + U",");
      if (first > 0 && fw::InStr(first + 1, paragraph, U". " + t) > 0 &&
          std::find(doubled.begin(), doubled.end(), t) == doubled.end()) {
        doubled.push_back(t);
      }
      fw::Yield();
    }

    if (!doubled.empty()) {
      const std::vector<Text> pieces = textmodel::Pieces(paragraph);
      if (static_cast<int64_t>(pieces.size()) > customNoSent) {
        Text listing;
        for (size_t i = 0; i < pieces.size(); ++i) {
          if (textmodel::LongEnough(pieces[i])) {
            listing += fw::Str(static_cast<int64_t>(i) + 1) + U". ";
            listing += textmodel::WithoutFinalPeriod(pieces[i]);
            listing += U"." + eol + eol;
          }
          fw::Yield();
        }
        // Each doubled transitional is marked where it stands whole, in the
        // writer's own letters ("there" and "Hereafter" stay as they are).
        // Marks never nest: where two doubled phrases overlap ("such as
        // such"), the one earlier in the list keeps the shared word.
        textmodel::MarkedText marked;
        marked.Append(listing);
        for (const Text& t : doubled) marked.Mark(t, 0, nullptr, /*wholeWords=*/true);
        listing = marked.text();

        Text names;
        for (size_t i = 0; i < doubled.size(); ++i) {
          if (i > 0) names += U", ";
          names += U"^" + doubled[i] + U"^";
        }

        page += kTitle;
        page += eol + eol;
        page += kHeader + names;
        page += eol + eol;
        page += listing;
        page += eol + eol;
        ++reported;
      }
    }
    fw::Yield();
  }

  page = textmodel::UndoProtected(page);

  // The page carries a title before every paragraph and goes to the
  // single-page text as it stands.
  Findings f;
  f.found = !page.empty();
  f.page = page;
  f.block = page;
  f.single = page;
  f.rows = textmodel::FrequencyRow(kLabel, reported);
  ReportFindings(f);
}
