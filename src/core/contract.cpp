// The analyzer contract: what every analyzer shares (prologue, text model,
// tail).
#include "core/window1.h"

#include <algorithm>

// cleanthetext runs only while workingtext is empty, so a filled text is reused until something
// clears it.
void Window1::FillWorkingText() {
  if (workingtext.empty()) workingtext = cleanthetext();
}

// A single check ends in singleMethodOutput; a run step appends a page and a block only on
// findings, but its rows whenever writeRows is set, even without findings.
void Window1::ReportFindings(const Findings& f) {
  if (singleMethodCalled) {
    currentAlgortihm.clear();
    singleMethodOutput = f.found ? f.single : f.noIssue;
  } else {
    if (f.found) {
      results.push_back(f.page);
      ProcessEverythingTextResult += f.block;
    }
    if (f.writeRows) QFResultTxt += f.rows;
  }
  if (f.lastOfGroup) CheckALLsubmenu = U"Last Algorithm";
  if (f.resetSingleFlag) singleMethodCalled = false;
}

namespace textmodel {

std::vector<Text> Paragraphs(const Text& working) { return fw::Split(working, fw::EndOfLine); }
std::vector<Text> Pieces(const Text& paragraph) { return fw::Split(paragraph, U". "); }
std::vector<Text> Words(const Text& sentence) { return fw::Split(sentence, U" "); }

int64_t WordCount(const Text& text) {
  int64_t words = 0;
  bool inWord = false;
  for (char32_t c : text) {
    const bool separator = c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
    // A word is counted at its first non-separator character, so "a  b\n" gives 2: repeated
    // separators start nothing.
    if (!separator && !inWord) ++words;
    inWord = !separator;
  }
  return words;
}

int64_t BlankSplitCount(const Text& text) {
  if (text.empty()) return 0;
  // Splitting keeps empty elements, so n blanks give n + 1 elements; counting
  // the blanks avoids building the whole list on a long text.
  return static_cast<int64_t>(std::count(text.begin(), text.end(), U' ')) + 1;
}

// && evaluates left to right, so both Contains scans run only on texts with at least 1000
// blank-split elements.
bool IsLongAuthorDatePaper(const Text& text) {
  return BlankSplitCount(text) >= 1000 && !fw::Contains(text, U"[1]") && fw::Contains(text, U"(");
}

Text WithoutFinalPeriod(const Text& piece) {
  // Only one period goes: "etc.." becomes "etc.".
  if (!piece.empty() && piece.back() == U'.') return piece.substr(0, piece.size() - 1);
  return piece;
}

Text TidiedPeriodBlanks(const Text& working) { return fw::ReplaceAll(working, U"  . ", U" . "); }

// " Mr..| ", as the preparation protects it, reads " Mr. " again.
Text UndoProtected(const Text& findings) { return fw::ReplaceAll(findings, U"..| ", U". "); }

Text FrequencyRow(const Text& label, int64_t count) {
  return label + U"\t" + fw::Str(count) + fw::EndOfLine;
}

}  // namespace textmodel
