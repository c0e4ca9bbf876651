// The paragraph openings and endings report: the first sentence of every
// paragraph, its last sentence, and the two as a pair, each list under its
// heading and advice lines. It works on its own preparation of the text and
// leaves workingtext alone.
#include "core/window1.h"
#include "framework/errors.h"
#include "framework/scheduler.h"
#include "framework/text.h"

namespace {

using fw::EndOfLine;
using fw::Text;

// Heading line, an empty line, then one advice line each.
Text Heading(const Text& title, std::initializer_list<const char32_t*> advice) {
  // The title is followed by one empty line, and each advice line ends with a line end.
  Text h = title + EndOfLine + EndOfLine;
  for (const char32_t* line : advice) h += Text(line) + EndOfLine;
  return h;
}

Text OpeningsHeading() {
  return Heading(U"Paragraph Openings:",
                 {U"The sentences below are ALL the FIRST sentences of your paragraphs.",
                  U"Please check through them and ask yourself the following question,",
                  U"'Do they SOUND like the opening sentences of a paragraph?'",
                  U"Remember that 'opening sentences' are usually (but not always) 'Topic Sentences.'",
                  U"As such, their job is usually (but not always) simply introducing the topic of the paragraph.",
                  U"There MAY be an issue If the sentences 'explain' something or 'list' ideas or have a 'quotation.'",
                  U"If you see a problem, you MAY want to consider modifying them."});
}

Text EndingsHeading() {
  return Heading(U"Paragraph Endings:",
                 {U"The sentences below are ALL the final sentences of your paragraphs.",
                  U"Please check through them and ask yourself, 'Do they SOUND like the ending of a paragraph?'",
                  U"If they do not, you MAY want to consider modifying them."});
}

Text PairsHeading() {
  return Heading(
      U"Paragraph Beginnings and Endings:",
      {U"The sentence pairs below are ALL the 'first and final sentences' of your paragraphs.",
       U"Please check through them and ask yourself, 'Do the sentences SOUND like they come from the same paragraph?'",
       U"That is, does the first sentence 'introduce an topic' and does the last sentence 'draw a conclusion' on that topic?",
       U"NOT all paragraphs have to be in this form of 'introducing' and 'concluding.'",
       U"YOU are the writer, so YOU have to decide if this beginning and ending will convey your intentions to your readers.",
       U"If you think there's a problem, you MAY want to consider modifying them."});
}

// Every run of three or more line ends becomes two. Replacing the first run
// of three by two until none is left comes to the same.
Text CollapseLineEnds(const Text& t) {
  const Text eol = EndOfLine;
  const Text triple = eol + eol + eol;
  Text out;
  out.reserve(t.size());
  size_t i = 0;
  while (i < t.size()) {
    // Only a run of at least three line ends is touched; one or two line ends are copied
    // unchanged.
    if (t.compare(i, triple.size(), triple) == 0) {
      out += eol + eol;
      i += triple.size();
      while (t.compare(i, eol.size(), eol) == 0) i += eol.size();
      fw::Yield();
      continue;
    }
    out += t[i];
    ++i;
  }
  return out;
}

}  // namespace

void Window1::PushButton7_Action() {
  const Text eol = EndOfLine;
  const Text eol2 = eol + eol;
  const Text prepared = cleanthetext();

  Text openings, endings, pairs;
  bool anyOpening = false, anyEnding = false;
  // A paragraph here is whatever lies between two single line ends of the prepared text, so an
  // empty line gives an empty paragraph that has no pieces to report.
  for (const Text& paragraph : fw::Split(prepared, eol)) {
    std::vector<Text> pieces = fw::Split(paragraph, U". ");
    const int64_t k = static_cast<int64_t>(pieces.size()) - 1;
    // Only paragraphs that split into three or more pieces on ". " are reported.
    if (k >= 2) {
      for (int64_t j = 0; j <= k; ++j) {
        Text& piece = pieces[static_cast<size_t>(j)];
        // A piece of five characters or fewer is neither an opening nor an ending.
        if (fw::Len(piece) > 5) {
          // The piece's own final period is dropped so that the ". " added after it does not
          // double it.
          if (piece.back() == U'.') piece.pop_back();
          if (j == 0) {
            openings += piece + U". " + eol2;
            anyOpening = true;
          }
          // The ending is the piece before the last. The pair always starts with pieces[0], and
          // each pair is followed by four line ends.
          if (j == k - 1) {
            endings += piece + U". " + eol2;
            anyEnding = true;
            pairs += pieces[0] + U". " + eol2 + piece + U". " + eol2 + eol2 + eol2;
          }
        }
        fw::Yield();
      }
    }
    fw::Yield();
  }

  const Text eol3 = eol2 + eol;
  openings += eol3;
  endings += eol3;
  pairs += eol3;
  // The headings and advice lines appear only when Explanationboolean is set. The lists themselves
  // appear either way.
  const bool withHeadings = Explanationboolean;

  Text report;
  if (anyOpening) {
    report += (withHeadings ? OpeningsHeading() : Text()) + eol2 + openings + eol2;
  } else {
    report += U"No 'Beginnings' identified.";
  }
  if (anyEnding) {
    report += (withHeadings ? EndingsHeading() : Text()) + eol2 + endings + eol2;
  } else {
    report += U"No 'Endings' identified.";
  }
  // Pairs are only written together with an ending, so the pairs list follows anyEnding.
  if (anyEnding) {
    report += (withHeadings ? PairsHeading() : Text()) + eol2 + pairs + eol2;
  } else {
    report += U"No 'Starts and Endings' identified.";
  }

  report = fw::ReplaceAll(report, U"..| ", U". ");
  report = fw::ReplaceAll(report, Text(1, U'\t'), U"");
  // The collapse runs last, so the padding added around each list comes down to one empty line
  // between blocks.
  report = CollapseLineEnds(report);

  if (!outputtext) throw fw::NilObjectException();
  outputtext->SetText(report);
  // The main window redraws itself, background included.
  Window1::Instance()->Invalidate(true);
  goresults();
}
