// Sentence length: sentences of more than 51 words, with their word counts
// and wandering points.
#include "sentence_fixture.h"

using namespace sentencetest;

namespace {

// Page title with its carets, as the expected page shows it. The frequency row and the name that
// the tests compare use the bare words.
const Text kTitle = U"^Quillora: Sentence Length^";
// Closing line of every entry. The blank after the closing bracket belongs to the expected text.
const Text kExplain = U"(Wandering points are words like 'and,' 'but,' 'that,' 'which,' etc. ) ";

// One listed sentence as the page shows it.
Text Entry(int n, const Text& sentence, int words, int points) {
  // Builds one expected entry: a line end, the number, the sentence with its period put back, two
  // line ends, the word count, the point count, the explanation and two more line ends. For n = 1
  // and 52 words, the entry opens "1. " and carries "Number of Words = 52".
  return E + fw::Str(n) + U". " + sentence + U"." + E + E + U"Number of Words = " + fw::Str(words) +
         E + U"Number of POSSIBLE wandering points = " + fw::Str(points) + E + kExplain + E + E;
}

// One table row: the text handed to the check as prepared text, the expected page body after the
// title (empty when no sentence is long) and the count written into the frequency row.
struct Case {
  const char* name;
  Text prepared;
  Text findings;
  int count;
};

// Long sentences built around their wandering words; every one has 52 words.
const Text kTwoAnds = Filler(20) + U" and " + Filler(20) + U" and " + Filler(10);
// 1 + 50 + 1 = 52 words. The listed words stand first and last, with no word on one side, so they
// give no point.
const Text kAndFirstSoLast = U"and " + Filler(50) + U" so";
const Text kButSo = Filler(25) + U" but so " + Filler(25);
const Text kAndAnd = Filler(25) + U" and and " + Filler(25);
// 24 + 3 + 25 = 52 words. "and which" side by side give one point and "which which" another.
const Text kAndWhichWhich = Filler(24) + U" and which which " + Filler(25);
const Text kCapitals = Filler(25) + U" AND " + Filler(26);
const Text kInsideWords = Filler(25) + U" whichever sand " + Filler(25);
// Same word count as kProtectedShown, which is the form the entry quotes: the protected period of
// e.g..| comes back as a period and a blank.
const Text kProtected = Filler(25) + U" e.g..| " + Filler(26);
const Text kProtectedShown = Filler(25) + U" e.g. " + Filler(26);
// 26 + 26 = 52 words. If the second blank of the pair made a word, the entry would say 53.
const Text kDoubledBlank = Filler(26) + U"  " + Filler(26);

// 60 words with one word holding the given mark.
Text Marked(const Text& mark) { return Filler(30) + U" " + mark + U"word " + Filler(29); }

// Most rows put an intro sentence before the sentence under test. The rows without one test the
// text's leading blank. The first two rows pin the limit: 51 words list nothing and 52 list one
// entry.
std::vector<Case> Cases() {
  return {
      {"51 words are not long", U" Intro sentence here. " + Filler(51) + U". ", U"", 0},
      {"52 words are long", U" Intro sentence here. " + Filler(52) + U". ",
       Entry(1, Filler(52), 52, 0), 1},
      {"the leading blank of the text makes no word: 51 are not long",
       U" " + Filler(51) + U". Next one here. ", U"", 0},
      {"the leading blank of the text makes no word: 52 are long",
       U" " + Filler(52) + U". Next one here. ", Entry(1, U" " + Filler(52), 52, 0), 1},
      {"a doubled blank makes no word", U" Intro here. " + kDoubledBlank + U". ",
       Entry(1, kDoubledBlank, 52, 0), 1},
      {"a last piece without a final period is examined", U" Intro sentence here. " + Filler(52),
       Entry(1, Filler(52), 52, 0), 1},
      {"round opening bracket excludes", U" Intro here. " + Marked(U"(") + U". ", U"", 0},
      {"straight double quote excludes", U" Intro here. " + Marked(U"\"") + U". ", U"", 0},
      {"right curly quote excludes", U" Intro here. " + Marked(U"\u201D") + U". ", U"", 0},
      {"question mark excludes", U" Intro here. " + Marked(U"?") + U". ", U"", 0},
      {"left curly quote alone does not exclude", U" Intro here. " + Marked(U"\u201C") + U". ",
       Entry(1, Marked(U"\u201C"), 60, 0), 1},
      {"closing bracket and square brackets do not exclude",
       U" Intro here. " + Filler(30) + U" [word] word) " + Filler(28) + U". ",
       Entry(1, Filler(30) + U" [word] word) " + Filler(28), 60, 0), 1},
      {"two ands between words give two points", U" Intro here. " + kTwoAnds + U". ",
       Entry(1, kTwoAnds, 52, 2), 1},
      {"a first and a last listed word give none", U" Intro here. " + kAndFirstSoLast + U". ",
       Entry(1, kAndFirstSoLast, 52, 0), 1},
      {"two listed words side by side give one point", U" Intro here. " + kButSo + U". ",
       Entry(1, kButSo, 52, 1), 1},
      {"the same word twice in a row gives one point", U" Intro here. " + kAndAnd + U". ",
       Entry(1, kAndAnd, 52, 1), 1},
      {"and which which gives two points", U" Intro here. " + kAndWhichWhich + U". ",
       Entry(1, kAndWhichWhich, 52, 2), 1},
      {"capitals count", U" Intro here. " + kCapitals + U". ", Entry(1, kCapitals, 52, 1), 1},
      {"listed letters inside words never count", U" Intro here. " + kInsideWords + U". ",
       Entry(1, kInsideWords, 52, 0), 1},
      {"a protected period reads as a period and a blank", U" Intro here. " + kProtected + U". ",
       Entry(1, kProtectedShown, 52, 0), 1},
      {"numbers run over paragraphs",
       U" Intro here. " + Filler(52) + U". " + E + E + U"Second intro. " + Filler(53, U"more") +
           U". Short end. ",
       Entry(1, Filler(52), 52, 0) + Entry(2, Filler(53, U"more"), 53, 0), 2},
      {"one-sentence paragraphs and empty lines", E + U" " + E + E + Filler(52) + E + E,
       Entry(1, Filler(52), 52, 0), 1},
  };
}

class SentenceLengthTest : public SentenceFixture {};

TEST_F(SentenceLengthTest, RunStepWritesPageBlockAndRow) {
  // Every row runs through the full-run path. ClearOutputs keeps one row's page and row out of the
  // next row's checks.
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ClearOutputs();
    Outcome o = Call(&Window1::SentenceLength, c.prepared, false);
    const Text row = U"Quillora: Sentence Length\t" + fw::Str(c.count) + U"\n";
    EXPECT_EQ(o.rows, row);
    // A page is expected only when something was listed. The second text is the first with two
    // more line ends.
    ASSERT_NO_FATAL_FAILURE(ExpectOutcomePage(o, !c.findings.empty(), kTitle + E + c.findings,
                                              kTitle + E + c.findings + E + E));
    EXPECT_EQ(o.name, U"Sentence Length");
    // This check sets no group end, while the starter check does.
    EXPECT_EQ(o.groupEnd, U"");
    EXPECT_FALSE(o.singleFlag);
    // The check must leave the prepared text as it was given, for the checks that run after it.
    EXPECT_EQ(o.working, c.prepared);
  }
}

TEST_F(SentenceLengthTest, SingleCheckLeavesFindingsOrNoIssueText) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ClearOutputs();
    // Single-check path: the findings, or the fixed no-issue sentence when there are none, go into
    // the single output, and no run output may appear.
    Outcome o = Call(&Window1::SentenceLength, c.prepared, true, U"Sentence Length");
    EXPECT_EQ(o.single, c.findings.empty() ? Text(U"No issues identified.") : c.findings);
    ExpectNoRunOutputs(o);
    EXPECT_EQ(o.groupEnd, U"");
  }
}

TEST_F(SentenceLengthTest, ExactPageOfOneLongSentence) {
  // Written out whole once, line by line.
  const Text s = Filler(52);
  Call(&Window1::SentenceLength, U" Intro. " + s + U". ", false);
  ASSERT_EQ(w->results.size(), 1u);
  // Written as literal text rather than through Entry, so a fault shared by Entry and the check
  // still fails here.
  EXPECT_EQ(w->results[0], U"^Quillora: Sentence Length^\n\n1. " + s +
                               U".\n\nNumber of Words = 52\n"
                               U"Number of POSSIBLE wandering points = 0\n"
                               U"(Wandering points are words like 'and,' 'but,' 'that,' 'which,' "
                               U"etc. ) \n\n");
}

TEST_F(SentenceLengthTest, RunStepAppendsAfterEarlierOutput) {
  // Output left by earlier checks must survive. The page goes after the earlier page, the result
  // text keeps its start, and the row is appended after "row\n".
  Window1::ProcessEverythingTextResult = U"before";
  Window1::QFResultTxt = U"row\n";
  w->results.push_back(U"earlier page");
  Call(&Window1::SentenceLength, U" Intro. " + Filler(52) + U". ", false);
  ASSERT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->results[0], U"earlier page");
  EXPECT_EQ(Window1::ProcessEverythingTextResult.substr(0, 6), U"before");
  EXPECT_EQ(Window1::QFResultTxt, U"row\nQuillora: Sentence Length\t1\n");
}

TEST_F(SentenceLengthTest, EmptyPreparedTextIsFilledFromTheInput) {
  w->inputtext->SetText(U"A short text.");
  // With no prepared text the check fills it from the input area. "A short text." has no long
  // sentence, so the row still appears, with 0.
  Call(&Window1::SentenceLength, U"", false);
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Sentence Length\t0\n");
}

TEST_F(SentenceLengthTest, WordsTypedApartByATabOrShiftEnterCountApart) {
  // 50 words, then two more typed with a tab between them: 52 words, quoted
  // with a blank between the two.
  w->inputtext->SetText(U"Intro here. " + Filler(50) + U" One\ttwo.");
  // Filler(50) plus "One" and "two" gives 52 words, one past the limit.
  Outcome o = Call(&Window1::SentenceLength, U"", true, U"Sentence Length");
  EXPECT_EQ(o.single, Entry(1, Filler(50) + U" One two", 52, 0));

  // A line separator (Shift+Enter) ends the paragraph as a line end does:
  // neither half is long.
  w->inputtext->SetText(U"Intro here. " + Filler(30) + U"\u2028" + Filler(30) + U".");
  // Each half after the separator holds 30 words, under the 52 needed, so nothing is listed.
  o = Call(&Window1::SentenceLength, U"", true, U"Sentence Length");
  EXPECT_EQ(o.single, U"No issues identified.");
}

}  // namespace
