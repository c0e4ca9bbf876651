// Pronoun cohesion: lists the sentences that open with It, They, He or She or
// close with it, them, him or her. Turns "  . " into " . " in its own copy
// of the prepared text first.
#include <algorithm>

#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const Text kTitle = U"^Pronoun Cohesion^";
const Text kLabel = U"Quillora: Pronoun Cohesion";

}  // namespace

void Window1::PronounCohesion() {
  SetDisplayName(U"Pronoun Cohesion");
  FillWorkingText();

  const Text text = textmodel::TidiedPeriodBlanks(workingtext);

  // Used as pairs by position: It/it, They/them, He/him, She/her.
  const std::vector<Text> openers = fw::Split(U"It,They,He,She", U",");
  const std::vector<Text> closers = fw::Split(U"it,them,him,her", U",");
  const size_t pairs = std::min(openers.size(), closers.size());
  const Text eol2 = fw::EndOfLine + fw::EndOfLine;

  std::vector<Text> paragraphs = textmodel::Paragraphs(text);

  // A paragraph without any pronoun after ". " or before ". " is emptied in
  // the local list.
  for (Text& paragraph : paragraphs) {
    bool passes = false;
    for (size_t i = 0; i < pairs; ++i) {
      if (fw::InStr(paragraph, U". " + openers[i]) > 0 ||
          fw::InStr(paragraph, U" " + closers[i] + U". ") > 0) {
        passes = true;
      }
      fw::Yield();
    }
    if (!passes) paragraph.clear();
    fw::Yield();
  }

  Text output;
  int64_t count = 0;
  for (const Text& paragraph : paragraphs) {
    std::vector<Text> pieces = textmodel::Pieces(paragraph);
    // customNoSent is read anew for every paragraph.
    if (static_cast<int64_t>(pieces.size()) > customNoSent) {
      Text entries;
      for (Text& piece : pieces) {
        if (textmodel::LongEnough(piece)) {
          piece = U". " + textmodel::WithoutFinalPeriod(piece) + U". ";
          bool found = false;
          for (size_t i = 0; i < pairs; ++i) {
            if (fw::InStr(piece, U". " + openers[i] + U" ") > 0 ||
                fw::InStr(piece, U" " + closers[i] + U". ") > 0) {
              found = true;
            }
            fw::Yield();
          }
          if (found) {
            ++count;
            entries += fw::Str(count);
            entries += piece;
            entries += eol2;
          }
        }
        fw::Yield();
      }
      output += entries;
    }
    fw::Yield();
  }

  output = textmodel::UndoProtected(output);

  Findings f;
  f.found = !output.empty();
  f.page = kTitle + eol2 + output;
  f.block = f.page + eol2;
  f.single = output;
  f.rows = textmodel::FrequencyRow(kLabel, count);
  ReportFindings(f);
}
