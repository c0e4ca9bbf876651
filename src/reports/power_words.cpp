// The power-words report: which of eight power words occur in the writer's
// text, in how many paragraphs each, and which do not occur at all. It works
// on its own preparation of the text and leaves workingtext alone.
#include "core/window1.h"
#include "framework/errors.h"
#include "framework/scheduler.h"
#include "framework/text.h"

namespace {

using fw::EndOfLine;
using fw::Text;

// The eight power words, in report order: the four phrases of the first
// literal (the empty item behind its trailing separator is no word), then
// the four words of the second.
std::vector<Text> PowerWords() {
  std::vector<Text> words;
  const std::vector<Text> phrases =
      fw::Split(U"Indeed, More specifically, That is, Although such objections have merit, ", U", ");
  for (size_t i = 0; i < 4 && i < phrases.size(); ++i) words.push_back(phrases[i]);
  for (const Text& w : fw::Split(U"reasonable,suggest,suggests,evidence", U",")) words.push_back(w);
  return words;
}

// Every run of blanks becomes one blank, then every tab goes.
Text CleanLine(Text line) {
  while (fw::InStr(line, U"  ") > 0) {
    line = fw::ReplaceAll(line, U"  ", U" ");
    fw::Yield();
  }
  while (fw::InStr(line, U"\t") > 0) {
    line = fw::ReplaceAll(line, U"\t", U"");
    fw::Yield();
  }
  return line;
}

Text ExplanationBlock() {
  const Text eol2 = EndOfLine + EndOfLine;
  Text b;
  b += U"Explanation" + eol2;
  b += U"‘Power Words’ are words or phrases that we frequently see in good papers. Not all power "
       U"words need to be in a good paper, but it’s useful to make sure you’ve used some of them." +
       eol2;
  b += U"Below, I’ve listed the power words you have used, and some of those you haven’t used. "
       U"I’ve also noted how many times you’ve used each power word." +
       eol2;
  b += U"Note that while it is good to use power words, there are two things to be careful about. "
       U"First, you shouldn’t use the same power word too often in your paper, because that can "
       U"become distracting for the readers. Similarly, if you do use the same power word more "
       U"than once, be careful not to place them too close together. Again, that can be "
       U"distracting for the readers." +
       eol2;
  b += eol2;
  return b;
}

}  // namespace

void Window1::power_words_Action() {
  const std::vector<Text> words = PowerWords();
  const Text prepared = cleanthetext();
  std::vector<Text> lines = fw::Split(prepared, EndOfLine);
  if (fw::Len(prepared) <= 50) return;

  // A paragraph counts once for a word, however often it holds it.
  Text used;
  Text notUsed;
  for (const Text& word : words) {
    int64_t count = 0;
    const Text wanted = word + U" ";
    for (Text& line : lines) {
      line = CleanLine(std::move(line));
      if (fw::InStr(1, line, wanted) > 0) ++count;
      fw::Yield();
    }
    if (count > 0) {
      used += word + U": " + fw::Str(count) + EndOfLine;
    } else {
      notUsed += word + EndOfLine;
    }
    fw::Yield();
  }

  const Text explanation = Explanationboolean ? ExplanationBlock() : Text();
  const Text eol2 = EndOfLine + EndOfLine;
  Text report = explanation;
  if (!used.empty()) {
    report += U"Power Words used in your paper and their frequencies:" + eol2;
    report += used + eol2;
    report += U"Power Words not used in your paper" + eol2;
    report += notUsed;
  } else {
    report += EndOfLine + U"Power Words not used in your paper" + eol2;
    report += notUsed;
  }

  if (!outputtext) throw fw::NilObjectException();
  outputtext->SetText(report);
  // The main window redraws itself, background included.
  Window1::Instance()->Invalidate(true);
  goresults();
}
