// Doubled transitionals: reports every paragraph in which one transitional
// opens a sentence (with a comma) and opens a later sentence again, naming
// the repeated transitionals and marking them in the numbered sentences.
#include <algorithm>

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

// Whether `key` matches `s` at index i, ignoring letter case.
bool MatchesAt(const Text& s, size_t i, const Text& key) {
  if (key.empty() || s.size() - i < key.size()) return false;
  for (size_t k = 0; k < key.size(); ++k)
    if (fw::Fold(s[i + k]) != fw::Fold(key[k])) return false;
  return true;
}

// Wraps every occurrence of any key in carets, spelled as the key, in one
// left-to-right pass like the framework's replace-all: what was marked is not
// searched again, so marks never nest. Longer keys are tried first at each
// position, so "Afterwards" is marked whole rather than as "Afterward" + "s".
Text MarkAll(const Text& s, std::vector<Text> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Text& a, const Text& b) { return a.size() > b.size(); });
  Text out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const Text* hit = nullptr;
    for (const Text& key : keys) {
      if (MatchesAt(s, i, key)) {
        hit = &key;
        break;
      }
    }
    if (hit) {
      out += U'^';
      out += *hit;
      out += U'^';
      i += hit->size();
    } else {
      out += s[i];
      ++i;
    }
  }
  return out;
}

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
        listing = MarkAll(listing, doubled);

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
