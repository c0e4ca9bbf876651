// Overly complex sentences: reports sentences that repeat one of the joining
// words "and", "but", "which", "that", "because" beyond its own limit, and
// sentences in which "and", "but", "that" and "because" all occur.
#include <array>

#include "core/marked_text.h"
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const Text kTitle = U"^Quillora: Overly-Complex Sentences^";
const Text kJoiningWords = U"and,but,which,that,because";
const Text kExceptionPhrases = U"in which,of which,at which,to which,that which";
const Text kVarietyMessage =
    U"There is a variety of potentially confusing words present in this sentence, which may "
    U"lead to a wandering sentence that is hard for the reader to process.";

// Per joining word, in list order: its message, its presence line and its
// limit (an entry is made when the count is above it).
struct JoiningWord {
  Text message;
  Text presence;
  int64_t limit;
  bool joins;  // counts toward the variety rule
};

const std::array<JoiningWord, 5>& Words() {
  static const std::array<JoiningWord, 5> words = {{
      {U" The word \"and\" is repeated in this sentence.", U"An 'and' is present", 3, true},
      {U" The word \"but\" is repeated in this sentence.", U"A 'but' is present", 1, true},
      {U" The word \"which\" is repeated in this sentence.", U"A 'which' is present", 1, false},
      {U" The word \"that\" is repeated in this sentence.", U"A 'that' is present", 2, true},
      {U" The word \"because\" is repeated in this sentence.", U"A 'because' is present", 1, true},
  }};
  return words;
}

// The nine characters whose presence in a paragraph's first sentence leaves
// the whole paragraph out.
const std::array<Text, 9> kFilterCharacters = {U"\u201C", U"\u201D", U"(", U")", U"[",
                                               U"]",      U"?",      U";", U":"};

bool HoldsFilterCharacter(const Text& piece) {
  for (const Text& c : kFilterCharacters)
    if (fw::Contains(piece, c)) return true;
  return false;
}

}  // namespace

void Window1::PoorlyStructured() {
  FillWorkingText();
  SetDisplayName(U"Overly-Complex Sentences");
  const Text text = textmodel::TidiedPeriodBlanks(workingtext);

  const Text& eol = fw::EndOfLine;
  const std::vector<Text> joining = fw::Split(kJoiningWords, U",");
  const std::vector<Text> exceptions = fw::Split(kExceptionPhrases, U",");
  const auto& words = Words();
  int64_t entryNumber = 1;
  Text findings;

  for (const Text& paragraph : textmodel::Paragraphs(text)) {
    const std::vector<Text> pieces = textmodel::Pieces(paragraph);
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Text sentence = textmodel::WithoutFinalPeriod(pieces[i]);
      // The first sentence decides for the whole paragraph.
      if (i == 0 && HoldsFilterCharacter(sentence)) break;

      std::array<bool, 5> present{};
      int64_t joiningCount = 0;
      for (size_t w = 0; w < joining.size() && w < words.size(); ++w) {
        const Text& word = joining[w];
        const Text pattern = U" " + word + U" ";
        int64_t occurrences = 0;
        int64_t exceptionCount = 0;
        int64_t p = fw::InStr(1, sentence, pattern);
        if (p > 0) {
          occurrences = 1;
          present[w] = true;
          if (words[w].joins) ++joiningCount;
          if (fw::Eq(word, U"which")) {
            for (const Text& phrase : exceptions) {
              if (fw::InStr(1, sentence, U" " + phrase + U" ") > 0) ++exceptionCount;
              fw::Yield();
            }
          }
          // Restarting one character on lets a word written twice in a row
          // count twice.
          while (p > 0) {
            p = fw::InStr(p + 1, sentence, pattern);
            if (p > 0) ++occurrences;
            fw::Yield();
          }
        }
        if (occurrences - exceptionCount > words[w].limit) {
          textmodel::MarkedText entry;
          entry.Append(fw::Str(entryNumber) + U". " + sentence + U".");
          entry.Append(eol + eol);
          entry.Append(words[w].message);
          entry.Append(eol + eol);
          // The word is marked where it stands whole, in the sentence and in
          // the message, in the writer's own letters: "Anderson" stays as it
          // is and "AND" reads "^AND^".
          entry.Mark(word, 0, nullptr, /*wholeWords=*/true);
          findings += eol;
          findings += entry.text();
          findings += eol + eol;
          ++entryNumber;
        }
        fw::Yield();
      }

      if (joiningCount > 3) {
        findings += eol;
        findings += fw::Str(entryNumber) + U". " + sentence + U".";
        findings += eol + eol;
        findings += kVarietyMessage;
        findings += eol + eol;
        findings += eol + eol;
        ++entryNumber;
        for (size_t w = 0; w < words.size(); ++w) {
          if (!present[w]) continue;
          findings += eol;
          findings += words[w].presence;
          findings += eol + eol;
        }
      }
      fw::Yield();
    }
    fw::Yield();
  }

  findings = textmodel::UndoProtected(findings);

  Findings f;
  f.found = !findings.empty();
  f.page = kTitle + U" " + findings;
  f.block = kTitle + findings;
  f.rows = textmodel::FrequencyRow(U"Quillora: Overly-Complex Sentences", entryNumber - 1);
  f.single = findings;
  ReportFindings(f);
}
