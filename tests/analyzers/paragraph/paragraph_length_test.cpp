// Paragraph length: flagged paragraphs (15 or more sentence ends), the two
// header rows and the check's own frequency row.
#include "paragraph_fixture.h"

namespace {

using fw::Text;

// The page title. Every flagged paragraph gets its own copy, followed by its sentences and count.
const Text T = U"^Quillora: Paragraph Length^";
// One sentence of three blanks.
const Text D = U"Dogs run far. ";

struct LengthCase {
  const char* name;
  Text working;
  Text page;  // empty: nothing flagged
  // The word total of the whole text. Blanks and line ends separate words, but a double blank adds
  // none.
  int words;
  // Paragraphs with at least three pieces at sentence ends whose first piece has more than five
  // characters.
  int processed;
  int flagged;
};

// The three rows come in this order on every run, even when nothing is flagged.
Text Rows(int words, int processed, int flagged) {
  return U"Total Number of Words in Essay: \t" + fw::Str(words) + U"\n" +
         U"Number of Paragraphs Processed: \t" + fw::Str(processed) + U"\n" +
         U"Quillora: Paragraph Length\t" + fw::Str(flagged) + U"\n";
}

// Only ". " ends a sentence here. A final "Why not?" is not one, so fifteen ends plus a question
// are flagged and shown as 15; a protected "..|" does not count either. In the first case the
// words are 1 + 15×3 + 14×3 = 88.
std::vector<LengthCase> Cases() {
  // In the last case only the first paragraph (three pieces) and "Sixths." (six characters) are
  // processed. "Short." and "Sixth." have five, and the rest have two pieces, giving 2.
  return {
      {"fifteen sentence ends are flagged, fourteen are not",
       U" Title. \n\n" + Repeat(D, 15) + U"\n\n" + Repeat(D, 14),
       T + E(2) + Repeat(D, 15) + E(2) + U"Number of sentences = 15" + E(4), 88, 2, 1},
      {"fourteen sentences in the first paragraph", U" " + Repeat(D, 14), U"", 42, 1, 0},
      {"a final question needs sixteen sentences and shows fifteen",
       U" Title. \n\n" + Repeat(D, 15) + U"Why not?",
       T + E(2) + Repeat(D, 15) + U"Why not?" + E(2) + U"Number of sentences = 15" + E(4), 48, 1, 1},
      {"fifteen sentences with a final question are not flagged",
       U" Title. \n\n" + Repeat(D, 14) + U"Why not?", U"", 45, 1, 0},
      {"protected periods do not count",
       U" Title. \n\n" + Repeat(D, 13) + U"See e.g..| cats. ", U"", 43, 1, 0},
      {"protected periods read back in the page",
       U" Title. \n\n" + Repeat(D, 14) + U"See e.g..| cats. ",
       T + E(2) + Repeat(D, 14) + U"See e.g. cats. " + E(2) + U"Number of sentences = 15" + E(4), 46,
       1, 1},
      {"two flagged paragraphs each get the title",
       U" Title. \n\n" + Repeat(D, 15) + U"\n\n" + Repeat(D, 16),
       T + E(2) + Repeat(D, 15) + E(2) + U"Number of sentences = 15" + E(4) + T + E(2) + Repeat(D, 16) +
           E(2) + U"Number of sentences = 16" + E(4),
       94, 2, 2},
      {"prepared empty input is one blank and no word", U" ", U"", 0, 0, 0},
      {"the word total counts words, not blanks", U" Two words. \n\nOne. ", U"", 3, 0, 0},
      {"a double blank adds no word", U" Two  blanks. ", U"", 2, 0, 0},
      {"line ends separate words", U" One\n\nTwo\n\nThree", U"", 3, 0, 0},
      {"paragraphs processed: three pieces and a first piece over five characters",
       U" First sentence here. Second one. \n\nShort. Next one. \n\nHeading. \n\nLonger sentence. "
       U"Is it so?\n\nSixth. Seventh. Eighth. \n\nSixths. Seventh. Eighth. ",
       U"", 20, 2, 0},
  };
}

}  // namespace

TEST_F(ParagraphTest, ParagraphLengthRunStepTable) {
  for (const LengthCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    Window1::workingtext = c.working;
    AsRunStep();
    w->ParagraphLength();
    ASSERT_NO_FATAL_FAILURE(ExpectPageAndBlock(!c.page.empty(), c.page, c.page));
    ExpectRunStepState(Rows(c.words, c.processed, c.flagged), U"Paragraph Length", U"");
    // The check works on its own copy, so the prepared text is unchanged for the checks after it.
    EXPECT_EQ(Window1::workingtext, c.working);
  }
}

TEST_F(ParagraphTest, ParagraphLengthSingleCheckTable) {
  for (const LengthCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    Window1::workingtext = c.working;
    AsSingleCheck(U"Paragraph Length");
    w->ParagraphLength();
    // The single check's no-issue text uses this exact capitalization.
    ExpectOnlySingleOutput(c.page.empty() ? Text(U"No Issues Identified") : c.page);
  }
}

TEST_F(ParagraphTest, ParagraphLengthAppendsAfterEarlierOutput) {
  // The header rows open the report when this check runs first; after
  // other output everything is appended, nothing replaced.
  Window1::workingtext = U" Title. \n\n" + Repeat(D, 15);
  w->results.push_back(U"earlier page");
  Window1::ProcessEverythingTextResult = U"earlier block";
  Window1::QFResultTxt = U"Earlier\t3\n";
  AsRunStep();
  w->ParagraphLength();
  const Text page = T + E(2) + Repeat(D, 15) + E(2) + U"Number of sentences = 15" + E(4);
  ASSERT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->results[0], U"earlier page");
  EXPECT_EQ(w->results[1], page);
  EXPECT_EQ(Window1::ProcessEverythingTextResult, U"earlier block" + page);
  // 46 words: 1 for the title and 45 for fifteen copies of D.
  EXPECT_EQ(Window1::QFResultTxt, U"Earlier\t3\n" + Rows(46, 1, 1));
}

TEST_F(ParagraphTest, ParagraphLengthFillsAnEmptyPreparedText) {
  w->inputtext->SetText(U"A sentence that is long. Another one here. A third one.");
  Window1::workingtext.clear();
  AsRunStep();
  w->ParagraphLength();
  EXPECT_FALSE(Window1::workingtext.empty());
  // Three sentences stay below fifteen, so no page is written.
  EXPECT_TRUE(w->results.empty());
}
