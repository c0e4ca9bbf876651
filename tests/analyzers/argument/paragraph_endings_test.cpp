// Paragraph endings: the last sentence of every paragraph of more than one
// sentence, in a text of more than 1000 words.
#include <gtest/gtest.h>

#include <vector>

#include "argument_fixture.h"

namespace {

const Text kTitle = U"^Quillora: Paragraph Endings^";

// Expected effects, as the first case shows: ".|" reads back as "." and "~" stays. QUESTION's
// ending gains a period after "?". SHORT_LAST's "Ok." is not listed. In BLANKS_AND_TABS, the run
// of three blanks becomes one and the tab goes, leaving two blanks.
#define CLOSING "First point here. The closing line of one. "
#define ONE_SENTENCE "Only one sentence here. "
#define QUESTION "One here. Two here. Is this the end?"
#define SHORT_LAST "Opening sentence. Second sentence. Ok. "
#define PROTECTED "Alpha beta gamma. Smith et al..| wrote it~ again. "
#define BLANKS_AND_TABS "Aaaa bbbb.  Cccc   dddd \t eeee.  "
#define NUMBERED "See [1] here. It was [1] again. "

struct Case {
  const char* name;
  std::vector<const char*> paragraphs;  // after a filler paragraph
  // The count of pieces the whole prepared text splits into at single blanks; PreparedText pads a
  // filler paragraph to reach it.
  int64_t words;
  const char* output;  // the listed sentences
};

// Words split the cases: at 1000 nothing is listed, and at 1001 the endings appear.
const std::vector<Case> kCases = {
    {"endings listed in order",
     {CLOSING, ONE_SENTENCE, QUESTION, SHORT_LAST, PROTECTED, BLANKS_AND_TABS},
     1200,
     "1. The closing line of one.\n\n\n\n"
     "2. Is this the end?.\n\n\n\n"
     "3. Smith et al. wrote it~ again.\n\n\n\n"
     "4. Cccc dddd  eeee.\n\n\n\n"},
    {"short last sentence takes no number", {SHORT_LAST, CLOSING}, 1200, "1. The closing line of one.\n\n\n\n"},
    {"one-sentence paragraphs give nothing", {ONE_SENTENCE, ONE_SENTENCE}, 1200, ""},
    {"1000 words are too few", {CLOSING}, 1000, ""},
    {"1001 words are enough, numbered citations and no parenthesis too", {CLOSING, NUMBERED}, 1001,
     "1. The closing line of one.\n\n\n\n2. It was [1] again.\n\n\n\n"},
};

class ParagraphEndingsCases : public ArgumentTest, public ::testing::WithParamInterface<Case> {
 protected:
  void Prepare(const Case& c) { PrepareParagraphs(c.paragraphs, c.words); }
};

TEST_P(ParagraphEndingsCases, RunStep) {
  const Case& c = GetParam();
  Prepare(c);
  const Text before = Window1::workingtext;
  // The display name, row and group-end mark are seeded first, to show that the check overwrites
  // only the name and adds no row of its own.
  w->currentAlgortihm = U"Counter Argument";
  Window1::QFResultTxt = U"earlier row\n";
  Window1::CheckALLsubmenu = U"untouched";
  RunStep(&Window1::ParagraphEndings);
  const Text output = U8(c.output);
  ASSERT_NO_FATAL_FAILURE(
      ExpectPageAndBlock(!output.empty(), kTitle + U"\n\n" + output, kTitle + U"\n\n" + output));
  // No row of its own: the earlier row stays.
  ExpectRunStepState(U"earlier row\n", U"Paragraph Endings", U"untouched");
  EXPECT_EQ(Window1::workingtext, before);
}

TEST_P(ParagraphEndingsCases, SingleCheck) {
  const Case& c = GetParam();
  Prepare(c);
  RunSingle(&Window1::ParagraphEndings, U"Paragraph Endings");
  const Text output = U8(c.output);
  // A single check shows only the listed sentences, with no title, or "No issues identified." when
  // none are listed.
  ExpectOnlySingleOutput(output.empty() ? Text(U"No issues identified.") : output);
}

INSTANTIATE_TEST_SUITE_P(Table, ParagraphEndingsCases, ::testing::ValuesIn(kCases), CaseName<Case>);

// It never prepares the text itself: an empty text stays empty.
TEST_F(ArgumentTest, ParagraphEndingsLeavesAnEmptyTextEmpty) {
  // The input holds enough text, but ParagraphEndings never prepares it, unlike CounterArgument.
  // Both modes find nothing, though the run step still stores its display name.
  w->inputtext->SetText(U"Some text. With sentences. Enough of them.");
  Window1::workingtext.clear();
  RunSingle(&Window1::ParagraphEndings, U"Paragraph Endings");
  EXPECT_EQ(Window1::workingtext, U"");
  EXPECT_EQ(Window1::singleMethodOutput, U"No issues identified.");
  EXPECT_EQ(w->currentAlgortihm, U"");

  RunStep(&Window1::ParagraphEndings);
  EXPECT_EQ(Window1::workingtext, U"");
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(Window1::QFResultTxt, U"");
  EXPECT_EQ(w->currentAlgortihm, U"Paragraph Endings");
}

}  // namespace
