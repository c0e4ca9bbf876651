// Counter-arguments: the first sentence of every paragraph longer than the
// custom number of sentences is searched for the phrases of "CA words.txt",
// in list order; the first phrase found is wrapped in carets and the sentence
// is listed.
#include <vector>

#include "core/window1.h"
#include "core/wordlists.h"
#include "framework/scheduler.h"

namespace {

const Text kDisplayName = U"Counter Argument";
const Text kTitle = U"^Quillora: Counter Argument^";
const Text kLabel = U"Quillora: Counter Argument";
const Text kIntro = U"Possible counter arguments found: ";

// One phrase of the list. A phrase holding "..." has two parts that must
// both occur, the second from where the first begins.
struct Phrase {
  Text text;
  bool twoPart = false;
  Text first;
  Text second;
};

std::vector<Phrase> PhraseList(const Text& listText) {
  Text t = fw::ReplaceAllB(listText, U"\uFFFD", U"");
  t = fw::ReplaceAllB(t, U"\n", U"");
  t = fw::ReplaceAllB(t, U"\r", U"");
  std::vector<Phrase> phrases;
  for (const Text& piece : fw::Split(t, U"\\")) {
    fw::Yield();
    Phrase p;
    p.text = piece;
    const int64_t dots = fw::InStrB(piece, U"...");
    if (dots > 0) {
      p.twoPart = true;
      p.first = fw::Left(piece, dots - 1);
      const Text rest = fw::Mid(piece, dots + 3);
      const int64_t next = fw::InStrB(rest, U"...");
      p.second = next > 0 ? fw::Left(rest, next - 1) : rest;
    }
    phrases.push_back(std::move(p));
  }
  return phrases;
}

// What a single check shows when no sentence was listed.
Text NoIssueText() {
  const Text& e = fw::EndOfLine;
  Text t;
  t += U"Quillora could not detect any \"obvious\" signs of counter-arguments." + e;
  t += U"This does not mean that you haven't included any." + e + e;
  t += U"Just a reminder that counter-arguments often (but not always) begin with phrases such as the following:" +
       e + e;
  static const char* const kExamples[] = {
      "Critics argue",
      "Critics may argue",
      "Many people argue",
      "One problem with",
      "Opponents argue that",
      "Other people argue",
      "People argue that",
      "People may argue that",
      "Proponents of [counter-argument position] argue",
      "Some argue",
      "Some argue against",
      "Some critics argue",
      "Some may argue",
      "Some opponents",
      "Some people argue that",
      "Some people may argue that",
      "Some people say",
      "Some people say that",
      "On the other hand,",
      "Despite ... some argue",
      "Opponents of ... argue",
  };
  for (const char* line : kExamples) t += U8(line) + U8(" \u2026") + e;
  return t;
}

// The first sentence marked with the phrase, or empty when the phrase does
// not give a finding.
Text Mark(const Text& paragraph, const Text& sentence, const Phrase& p) {
  // An empty phrase (two backslashes in a row, or one at either end of the
  // list) matches nothing.
  if (p.text.empty()) return {};
  const bool bothInParagraph = p.twoPart && !p.first.empty() && !p.second.empty() &&
                               fw::InStr(paragraph, p.first) > 0 && fw::InStr(paragraph, p.second) > 0;
  if (bothInParagraph) {
    const int64_t at = fw::InStr(sentence, p.first);
    if (at == 0 || fw::InStr(at, sentence, p.second) == 0) return {};
    Text marked = fw::Replace(sentence, p.first, U"^" + p.first + U"^");
    return fw::Replace(marked, p.second, U"^" + p.second + U"^");
  }
  if (fw::InStr(sentence, p.text) == 0) return {};
  return fw::Replace(sentence, p.text, U"^" + p.text + U"^");
}

}  // namespace

void Window1::CounterArgument() {
  const std::vector<Phrase> phrases = PhraseList(wordlists::CAwords());
  FillWorkingText();
  // The name is stored only once the list is loaded and the text prepared.
  SetDisplayName(kDisplayName);
  const Text text = textmodel::TidiedPeriodBlanks(workingtext);

  const Text& e = fw::EndOfLine;
  Text findings;
  int64_t number = 1;
  int64_t count = 0;
  for (const Text& paragraph : textmodel::Paragraphs(text)) {
    const std::vector<Text> pieces = textmodel::Pieces(paragraph);
    if (static_cast<int64_t>(pieces.size()) > customNoSent && !pieces.empty()) {
      const Text& first = pieces.front();
      for (const Phrase& p : phrases) {
        Text marked;
        if (textmodel::LongEnough(first)) marked = Mark(paragraph, textmodel::WithoutFinalPeriod(first), p);
        if (!marked.empty()) {
          findings += e + e + fw::Str(number) + U". " + marked + U"." + e + e;
          ++number;
          ++count;
          break;
        }
        fw::Yield();
      }
    }
    fw::Yield();
  }
  findings = textmodel::UndoProtected(findings);

  Findings f;
  f.found = !findings.empty();
  f.page = kTitle + e + e + kIntro + e + e + findings;
  f.block = f.page;
  f.rows = textmodel::FrequencyRow(kLabel, count);
  f.single = findings;
  f.noIssue = NoIssueText();
  ReportFindings(f);
}
