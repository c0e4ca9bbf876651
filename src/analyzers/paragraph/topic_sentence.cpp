// Topic sentences: reports the paragraphs whose first sentence is more than
// one and a half times as long as the second, each with its first three
// sentences and their word counts. Last check of the paragraph group.
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

const Text kTitle = U"^Quillora: Topic Sentence Issues^";
const Text kIntroduction = U"Please see below, the first three sentences of one of your paragraphs. ";
const Text kClosing = U"Click ‘Explanations’ on the Quillora menu if you need further information. ";
const Text kSingleIntro =
    U"Please see below, the first three sentences of one of your paragraphs. Click ‘Explanations’ on "
    U"the Quillora menu if you need further information. ";
const Text kCountLine[3] = {U"Number of words in Sentence 1 = ", U"Number of words in Sentence 2 = ",
                            U"Number of words in Sentence 3 = "};
const Text kLabel = U"Quillora: Topic Sentence Issues";

// A first sentence holding any of these is left out: quotations, brackets,
// questions and clause breaks make its length no fair measure.
const Text kFilter[] = {U"“", U"”", U"(", U")", U"[", U"]", U"?", U";", U":"};

// Every run of five or more line ends becomes exactly four; shorter runs
// stay.
Text ShortenLineEndRuns(const Text& s) {
  const Text& eol = fw::EndOfLine;
  const size_t n = eol.size();
  Text out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    if (s.compare(i, n, eol) != 0) {
      out += s[i];
      ++i;
      continue;
    }
    size_t run = 0;
    while (i < s.size() && s.compare(i, n, eol) == 0) {
      ++run;
      i += n;
    }
    if (run > 4) {
      run = 4;
      fw::Yield();
    }
    for (size_t k = 0; k < run; ++k) out += eol;
  }
  return out;
}

}  // namespace

void Window1::TopicSentence() {
  // No display name of its own: the name stored before this check stays.
  FillWorkingText();

  const Text& eol = fw::EndOfLine;
  const std::vector<Text> paragraphs = textmodel::Paragraphs(workingtext);

  int64_t flaggedCount = 0;
  Text findings;
  for (const Text& paragraph : paragraphs) {
    const std::vector<Text> pieces = textmodel::Pieces(paragraph);
    if (pieces.size() >= 4) {
      Text listing;
      Text countLines;
      // Lengths belong to this paragraph only; a sentence too short to count
      // supplies none, and then the paragraph is not judged.
      double firstLength = 0;
      double secondLength = 0;
      bool haveFirst = false;
      bool haveSecond = false;
      bool flagged = false;
      for (int k = 1; k <= 3; ++k) {
        const Text& piece = pieces[static_cast<size_t>(k - 1)];
        if (!textmodel::LongEnough(piece)) {
          fw::Yield();
          continue;
        }
        const Text sentence = textmodel::WithoutFinalPeriod(piece);
        listing += fw::Str(k) + U". " + sentence + U"." + eol + eol;

        if (k == 1) {
          bool filtered = false;
          for (const Text& c : kFilter) {
            if (fw::InStr(1, sentence, c) > 0) {
              filtered = true;
              break;
            }
          }
          if (filtered) {
            listing.clear();
            fw::Yield();
            break;
          }
        }

        // The count shown; the verdict weighs each count less one.
        const int64_t words = textmodel::WordCount(sentence);
        countLines += kCountLine[k - 1] + fw::Str(words) + eol;
        if (k == 1) {
          firstLength = static_cast<double>(words - 1);
          haveFirst = true;
        } else if (k == 2) {
          secondLength = static_cast<double>(words - 1);
          haveSecond = true;
        } else {
          if (haveFirst && haveSecond && firstLength > secondLength + secondLength * 0.5) {
            flagged = true;
            ++flaggedCount;
            listing = eol + eol + eol + listing + countLines + eol + eol;
            listing = fw::ReplaceAll(listing, U"\t", U" ");
            while (fw::InStr(listing, U"  ") > 0) {
              listing = fw::ReplaceAll(listing, U"  ", U" ");
              fw::Yield();
            }
          } else {
            listing.clear();
          }
        }
        fw::Yield();
      }
      if (flagged) findings += listing + eol;
    }
    fw::Yield();
  }

  findings = textmodel::UndoProtected(findings);
  findings = ShortenLineEndRuns(findings);

  Findings f;
  f.found = !findings.empty();
  f.page = kTitle + eol + eol + kIntroduction + findings + eol + eol + kClosing;
  f.block = f.page + eol + eol + eol + eol;
  f.single = kSingleIntro + eol + findings;
  f.rows = textmodel::FrequencyRow(kLabel, flaggedCount);
  f.lastOfGroup = true;
  // The single-check flag is consumed here as by every other analyzer, so a
  // later call that no command prepared never takes the single-check road.
  f.resetSingleFlag = true;
  ReportFindings(f);
}
