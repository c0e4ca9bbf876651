// Sentence starters: finds sentences that open with "Well", "And", "So",
// "Yet", "But", "Or" or "Nor" right after the end of the sentence before
// them, repeats every paragraph concerned and lists those sentences, each
// with its starter marked and, when wanted, a teaching line on the starter.
#include "core/marked_text.h"
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const Text kStarters = U"Well,And,So,Yet,But,Or,Nor";
const Text kBlockHead = U"The following paragraph has a 'Sentence Starter' issue. ";
const Text kEntriesHeading = U"'Sentence Starter' issues from the paragraph above. ";

// The teaching lines, one line end after each.
Text TeachingTable() {
  const Text& eol = fw::EndOfLine;
  const Text q = U"\"";
  Text t;
  t += U"Also: Move 'also' from the start of the sentence (e.g., " + q +
       U"Waste management is also a problem in ... " + q + U")" + eol;
  t += U"And: 'And' joins sentences (e.g., " + q +
       U"Waste management is a problem in many countries, and it is also an opportunity for "
       U"development specialists." +
       q + U")" + eol;
  t += U"But:  'But' joins sentences (e.g., " + q +
       U"Waste management is a problem in many countries, but it can also be seen as an "
       U"opportunity for development specialists." +
       q + U")" + eol;
  t += U"Or: 'Or' joins sentences (e.g., " + q +
       U"Waste management can be seen as a problem is many countries, or it is also be seen as "
       U"an opportunity for development specialists." +
       q + U")" + eol;
  t += U"Nor:  'Nor' joins sentences (e.g., " + q +
       U"Waste management is neither a problem for many countries, nor it is an opportunity for "
       U"development specialists." +
       q + U")" + eol;
  t += U"So:   'So' joins sentences (e.g., " + q +
       U"Waste management is a problem in many countries, so development specialists need to "
       U"come up with a solution." +
       q + U")" + eol;
  t += U"Yet: 'Yet' joins sentences (e.g., " + q +
       U"Waste management is a problem in many countries, yet some people see it as an "
       U"opportunity for development specialists." +
       q + U")" + eol;
  t += U"Well: This word is often used in speech, but no word is necessary when writing." + eol;
  return t;
}

// Positions (1-based) of every occurrence of form in p, each search starting
// one character after the previous find.
std::vector<int64_t> Occurrences(const Text& p, const Text& form) {
  std::vector<int64_t> out;
  int64_t pos = fw::InStr(1, p, form);
  while (pos > 0) {
    out.push_back(pos);
    pos = fw::InStr(pos + 1, p, form);
    fw::Yield();
  }
  return out;
}

}  // namespace

void Window1::SentenceStarter() {
  SetDisplayName(U"Sentence Starter");
  FillWorkingText();

  const Text& eol = fw::EndOfLine;
  const std::vector<Text> starters = fw::Split(kStarters, U",");
  const Text teachingText = TeachingTable();

  // Counting pass: one count per paragraph and starter found after a period
  // and a blank; paragraphs without any starter are emptied.
  std::vector<Text> paragraphs = textmodel::Paragraphs(workingtext);
  int64_t starterCount = 0;
  for (Text& paragraph : paragraphs) {
    bool holdsStarter = false;
    for (const Text& w : starters) {
      if (fw::InStr(1, paragraph, U". " + w + U" ") > 0 ||
          fw::InStr(1, paragraph, U". " + w + U",") > 0) {
        ++starterCount;
        holdsStarter = true;
      }
      fw::Yield();
    }
    if (!holdsStarter) paragraph.clear();
    fw::Yield();
  }

  // Rebuild pass: paragraphs with two or more sentence ends, their short
  // pieces dropped and every sentence ended with a period and a blank.
  Text rebuiltText;
  for (const Text& paragraph : paragraphs) {
    const std::vector<Text> pieces = textmodel::Pieces(paragraph);
    if (pieces.size() >= 3) {
      Text rebuilt;
      for (const Text& piece : pieces) {
        if (textmodel::LongEnough(piece)) {
          rebuilt += textmodel::WithoutFinalPeriod(piece);
          rebuilt += U". ";
        }
        fw::Yield();
      }
      rebuiltText += rebuilt;
      rebuiltText += eol;
    }
    fw::Yield();
  }

  std::vector<Text> rebuiltList = fw::Split(rebuiltText, eol);
  const std::vector<Text> teaching = fw::Split(teachingText, eol);

  // Listing pass.
  Text output;
  // Marks never nest: a starter already marked is not wrapped again.
  textmodel::MarkedText entryText;
  int64_t entryNumber = 0;
  for (Text& p : rebuiltList) {
    if (!p.empty()) {
      for (const Text& w : starters) {
        const Text key = w + U": ";
        // Index up to which w is marked in the entries; a teaching line added
        // after it is marked with the next entry of w.
        size_t markedTo = 0;
        // The space form is searched onward step by step; the comma form
        // moves on by one occurrence in every step and starts over after a
        // step that found none. The loop ends at the first step whose space
        // search finds nothing.
        const std::vector<int64_t> spaceHits = Occurrences(p, U". " + w + U" ");
        const std::vector<int64_t> commaHits = Occurrences(p, U". " + w + U",");
        size_t spaceNext = 0;  // index of the next space-form find
        size_t commaNext = 0;  // index of the next comma-form find
        int64_t spacePos = 0;
        do {
          spacePos = spaceNext < spaceHits.size() ? spaceHits[spaceNext++] : 0;
          int64_t commaPos = 0;
          if (commaNext < commaHits.size()) {
            commaPos = commaHits[commaNext++];
          } else {
            commaNext = 0;
          }
          const int64_t h = spacePos > 0 ? spacePos : commaPos;
          if (h > 0) {
            for (const Text& line : teaching) {
              if (fw::InStrB(1, line, key) > 0) {
                // The sentence runs from the starter to the ". " that ends it.
                const int64_t e = fw::InStr(h + 1, p, U". ");
                ++entryNumber;
                entryText.Append(fw::Str(entryNumber) + U". ");
                entryText.Append(e > h ? fw::Mid(p, h + 2, e - h) : fw::Mid(p, h + 2));
                // Whole words only, in the writer's own letters.
                entryText.Mark(w, markedTo, nullptr, /*wholeWords=*/true);
                markedTo = entryText.size();
                if (Explanationboolean) entryText.Append(eol + line);
              }
              fw::Yield();
            }
          }
          fw::Yield();
        } while (spacePos != 0);
        fw::Yield();
      }
    }
    if (!entryText.empty()) {
      Text block = kBlockHead;
      block += eol + eol;
      block += p;
      block += eol + eol;
      block += kEntriesHeading;
      block += eol + eol;
      block += entryText.text();
      p = block;
      entryText.Clear();
    }
    output += eol + eol;
    output += p;
    entryNumber = 0;
    fw::Yield();
  }

  // The marks of the prepared text stay: the rendering reads them back.
  const Text page = U"^Quillora: Sentence Starter Issues^" + output;
  Findings f;
  f.found = !output.empty();
  f.page = page;
  f.block = page + eol + eol;
  f.rows = textmodel::FrequencyRow(U"Quillora: Sentence Starter Issues", starterCount);
  f.single = eol + eol + output;
  f.lastOfGroup = true;
  ReportFindings(f);
}
