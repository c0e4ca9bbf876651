// Overused symbols: in a paragraph where a colon, a semicolon or an
// ampersand followed by a blank stands three times or more, every sentence
// using such a symbol is listed. The findings go to the single-page report,
// the frequency report and the single check only: this check adds no result
// page.
#include <vector>

#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

// Whether the symbol followed by a blank stands three times in the paragraph.
bool StandsThreeTimes(const Text& paragraph, const Text& symbolAndBlank) {
  int64_t pos = fw::InStr(1, paragraph, symbolAndBlank);
  if (pos == 0) return false;
  pos = fw::InStr(pos + 1, paragraph, symbolAndBlank);
  if (pos == 0) return false;
  return fw::InStr(pos + 1, paragraph, symbolAndBlank) != 0;
}

// A sentence with a quotation, a citation or a connective of contrast or
// consequence is never listed.
bool Excluded(const Text& piece) {
  return fw::Contains(piece, U"\"") || fw::Contains(piece, U"(") ||
         fw::Contains(piece, U" therefore,") || fw::Contains(piece, U" however,");
}

}  // namespace

void Window1::SymbolsIssues() {
  SetDisplayName(U"Symbol Issues");
  FillWorkingText();
  const Text text = textmodel::TidiedPeriodBlanks(workingtext);

  const Text& eol = fw::EndOfLine;
  const std::vector<Text> symbols = fw::Split(U":,;,&", U",");
  std::vector<Text> paragraphs = textmodel::Paragraphs(text);

  Text output;
  Text paragraphFindings;
  int64_t entryNumber = 1;
  int64_t count = 0;
  bool found = false;

  for (Text& paragraph : paragraphs) {
    bool marked = false;
    for (const Text& symbol : symbols) {
      if (StandsThreeTimes(paragraph, symbol + U" ")) {
        paragraph = fw::ReplaceAll(paragraph, symbol + U" ", symbol + U"~ ");
        marked = true;
      }
      fw::Yield();
    }

    if (marked) {
      std::vector<Text> pieces = textmodel::Pieces(paragraph);
      if (pieces.size() > 1) {
        for (Text& piece : pieces) {
          if (textmodel::LongEnough(piece) && fw::Contains(piece, U"~") && !Excluded(piece)) {
            found = true;
            piece = textmodel::WithoutFinalPeriod(piece);
            paragraphFindings += fw::Str(entryNumber) + U". ";
            paragraphFindings += piece;
            paragraphFindings += U"." + eol + eol;
            ++count;
            ++entryNumber;
          }
          fw::Yield();
        }
      }
    }

    if (!paragraphFindings.empty()) {
      output += eol;
      output += paragraphFindings;
      output += eol;
    }
    paragraphFindings.clear();
    fw::Yield();
  }

  output = textmodel::UndoProtected(output);
  output = fw::ReplaceAll(output, U"~ ", U" ");

  // The tail departs from the common one: a run step writes the single-page
  // block and the frequency row but never a result page.
  if (singleMethodCalled) {
    currentAlgortihm.clear();
    singleMethodOutput = found ? output : Text(U"No issues identified.");
  } else {
    if (found) {
      ProcessEverythingTextResult += U"^Quillora: Symbols^" + eol + eol + output;
    }
    QFResultTxt += textmodel::FrequencyRow(U"Quillora: Symbols", count);
  }
  singleMethodCalled = false;
}
