// Overly complex sentences: repeated joining words and sentences holding
// "and", "but", "that" and "because" together.
#include "sentence_fixture.h"

using namespace sentencetest;

namespace {

// On the page a blank follows this title; in the block the findings follow it directly.
const Text kTitle = U"^Quillora: Overly-Complex Sentences^";
const Text kVariety =
    U"There is a variety of potentially confusing words present in this sentence, which may lead "
    U"to a wandering sentence that is hard for the reader to process.";

// A repeated-word entry, its sentence already marked by hand.
Text Repeated(int n, const Text& markedSentence, const Text& word) {
  // The entry is the number, the sentence with its period, a blank line, and a message line that
  // starts with a blank and quotes the word in carets, then four newlines. Callers mark each
  // counted occurrence with carets by hand.
  return E + fw::Str(n) + U". " + markedSentence + U"." + E + E + U" The word \"^" + word +
         U"^\" is repeated in this sentence." + E + E + E + E;
}

// This entry is for a sentence holding "and", "but", "that" and "because" together. Its presence
// lines are appended after it separately.
Text Variety(int n, const Text& sentence) {
  return E + fw::Str(n) + U". " + sentence + U"." + E + E + kVariety + E + E + E + E;
}

Text Presence(const Text& line) { return E + line + E + E; }

// After a variety entry the presence lines come in this order, with "which" third when the
// sentence has one.
const Text kAnd = Presence(U"An 'and' is present");
const Text kBut = Presence(U"A 'but' is present");
const Text kWhich = Presence(U"A 'which' is present");
const Text kThat = Presence(U"A 'that' is present");
const Text kBecause = Presence(U"A 'because' is present");

struct Case {
  const char* name;
  Text prepared;
  Text findings;
  // This is the number of entries, and it is also the count in the row.
  int count;
};

// The cases pin these limits: "and" is flagged from four uses, "that" from three, and "but",
// "because" and "which" from two. Each "in which" phrase takes one "which" off however often it
// appears, as does "that which". Only whole words count, matched in any letter case. A word
// followed by a comma does not count.
std::vector<Case> Cases() {
  return {
      {"and three times: nothing", U" Intro. We sing and dance and play and rest. ", U"", 0},
      {"and four times",
       U" Intro. We sing and dance and play and rest and sleep. ",
       Repeated(1, U"We sing ^and^ dance ^and^ play ^and^ rest ^and^ sleep", U"and"), 1},
      {"that twice: nothing", U" Intro. We know that cats that purr win. ", U"", 0},
      {"that three times", U" Intro. We know that cats that purr that nap win. ",
       Repeated(1, U"We know ^that^ cats ^that^ purr ^that^ nap win", U"that"), 1},
      {"but twice", U" Intro. It is good but slow but fine. ",
       Repeated(1, U"It is good ^but^ slow ^but^ fine", U"but"), 1},
      {"because twice", U" Intro. We go because it rains because we can. ",
       Repeated(1, U"We go ^because^ it rains ^because^ we can", U"because"), 1},
      {"which twice", U" Intro. The cat which sat which ran. ",
       Repeated(1, U"The cat ^which^ sat ^which^ ran", U"which"), 1},
      {"which twice with one in which: nothing", U" Intro. The box in which we sat which was red. ",
       U"", 0},
      {"which three times with one in which",
       U" Intro. The box in which we sat which was red which fell. ",
       Repeated(1, U"The box in ^which^ we sat ^which^ was red ^which^ fell", U"which"), 1},
      {"a phrase found twice is deducted once",
       U" Intro. A box in which we sat in which we ran which fell. ",
       Repeated(1, U"A box in ^which^ we sat in ^which^ we ran ^which^ fell", U"which"), 1},
      {"that which deducts which and still counts that",
       U" Intro. We keep that which works that helps that lasts. ",
       Repeated(1, U"We keep ^that^ which works ^that^ helps ^that^ lasts", U"that"), 1},
      {"a word written twice in a row counts twice", U" Intro. It is but but fine. ",
       Repeated(1, U"It is ^but^ ^but^ fine", U"but"), 1},
      {"a word before a comma does not count",
       U" Intro. We sing and, dance and, play and, rest and, sleep. ", U"", 0},
      {"capitals count and are marked in the writer's letters",
       U" Intro. We sing And dance and play and rest and sleep. ",
       Repeated(1, U"We sing ^And^ dance ^and^ play ^and^ rest ^and^ sleep", U"and"), 1},
      {"only whole words are marked, in the writer's letters",
       U" Intro. Anderson and Sandy AND Bo and Al and Cy. ",
       Repeated(1, U"Anderson ^and^ Sandy ^AND^ Bo ^and^ Al ^and^ Cy", U"and"), 1},
      {"the word inside longer words is neither counted nor marked",
       U" Intro. Anderson and Bland and Sandy and Ted and Kim. ",
       Repeated(1, U"Anderson ^and^ Bland ^and^ Sandy ^and^ Ted ^and^ Kim", U"and"), 1},
      {"a word opening the whole text counts and shows two blanks",
       U" and we and they and you and me. ",
       Repeated(1, U" ^and^ we ^and^ they ^and^ you ^and^ me", U"and"), 1},
      {"two words over their limits give two entries",
       U" Intro. We sing and dance and play and rest and sleep but wake but go. ",
       Repeated(1, U"We sing ^and^ dance ^and^ play ^and^ rest ^and^ sleep but wake but go", U"and") +
           Repeated(2, U"We sing and dance and play and rest and sleep ^but^ wake ^but^ go", U"but"),
       2},
      {"variety entry with four presence lines",
       U" Intro. We stay and rest but know that it helps because we can. ",
       Variety(1, U"We stay and rest but know that it helps because we can") + kAnd + kBut + kThat +
           kBecause,
       1},
      {"which adds its presence line third",
       U" Intro. We stay and rest but know that it helps because we can which is fine. ",
       Variety(1, U"We stay and rest but know that it helps because we can which is fine") + kAnd +
           kBut + kWhich + kThat + kBecause,
       1},
      {"which does not stand in for because",
       U" Intro. We stay and rest but know that it helps which is fine. ", U"", 0},
      {"a repeated-word entry comes before the variety entry",
       U" Intro. We sing and dance and play and rest and sleep but know that it helps because we "
       U"can. ",
       Repeated(1,
                U"We sing ^and^ dance ^and^ play ^and^ rest ^and^ sleep but know that it helps "
                U"because we can",
                U"and") +
           Variety(2,
                   U"We sing and dance and play and rest and sleep but know that it helps because "
                   U"we can") +
           kAnd + kBut + kThat + kBecause,
       2},
      {"a clean first sentence lets later brackets through",
       U" Intro here. We (sing) and dance and play and rest and sleep. ",
       Repeated(1, U"We (sing) ^and^ dance ^and^ play ^and^ rest ^and^ sleep", U"and"), 1},
      {"straight double quotes in the first sentence leave the paragraph in",
       U" Intro \"here\". We sing and dance and play and rest and sleep. ",
       Repeated(1, U"We sing ^and^ dance ^and^ play ^and^ rest ^and^ sleep", U"and"), 1},
      {"protected periods read back",
       U" Intro. We sing and dance e.g..| and play and rest and sleep. ",
       Repeated(1, U"We sing ^and^ dance e.g. ^and^ play ^and^ rest ^and^ sleep", U"and"), 1},
      {"numbers run over paragraphs",
       U" Intro. It is good but slow but fine. " + E + E +
           U"Second part. We go because it rains because we can. ",
       Repeated(1, U"It is good ^but^ slow ^but^ fine", U"but") +
           Repeated(2, U"We go ^because^ it rains ^because^ we can", U"because"),
       2},
  };
}

class PoorlyStructuredTest : public SentenceFixture {};

TEST_F(PoorlyStructuredTest, RunStepWritesPageBlockAndRow) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ClearOutputs();
    Outcome o = Call(&Window1::PoorlyStructured, c.prepared, false);
    // A row is written for every case and holds the entry count, even when that is 0.
    EXPECT_EQ(o.rows, U"Quillora: Overly-Complex Sentences\t" + fw::Str(c.count) + U"\n");
    ASSERT_NO_FATAL_FAILURE(
        ExpectOutcomePage(o, !c.findings.empty(), kTitle + U" " + c.findings, kTitle + c.findings));
    EXPECT_EQ(o.name, U"Overly-Complex Sentences");
    EXPECT_EQ(o.groupEnd, U"");
    EXPECT_FALSE(o.singleFlag);
  }
}

TEST_F(PoorlyStructuredTest, SingleCheckLeavesFindingsOrNoIssueText) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ClearOutputs();
    Outcome o = Call(&Window1::PoorlyStructured, c.prepared, true, U"Overly-Complex Sentences");
    // A single check gets the findings without the title.
    EXPECT_EQ(o.single, c.findings.empty() ? Text(U"No issues identified.") : c.findings);
    ExpectNoRunOutputs(o);
  }
}

// Each of the nine characters in a paragraph's first sentence leaves the
// whole paragraph out, however its later sentences read.
TEST_F(PoorlyStructuredTest, FilterCharactersInTheFirstSentenceSkipTheParagraph) {
  // Straight double quotes are not among these; the table's quote case shows they leave a
  // paragraph in.
  const Text chars[] = {U"\u201C", U"\u201D", U"(", U")", U"[", U"]", U"?", U";", U":"};
  for (const Text& ch : chars) {
    SCOPED_TRACE(fw::ToUtf8(ch));
    ClearOutputs();
    // After the filtered first sentence comes a sentence over the "and" limit and one of ten
    // "and"s. Only the filter can leave the result empty.
    Outcome o = Call(&Window1::PoorlyStructured,
                     U" Intro " + ch + U" here. We sing and dance and play and rest and sleep. "
                     U"And and and and and and and and and and. ",
                     false);
    EXPECT_TRUE(o.results.empty());
    EXPECT_EQ(o.rows, U"Quillora: Overly-Complex Sentences\t0\n");
  }
}

TEST_F(PoorlyStructuredTest, ExactPageOfTwoFlaggedSentences) {
  Call(&Window1::PoorlyStructured,
       U" Intro. We sing and dance and play and rest and sleep. It is good but slow but fine. ",
       false);
  ASSERT_EQ(w->results.size(), 1u);
  // Each entry ends in four newlines. The newline after the title's blank comes from the first
  // entry's own leading newline.
  EXPECT_EQ(w->results[0],
            U"^Quillora: Overly-Complex Sentences^ \n"
            U"1. We sing ^and^ dance ^and^ play ^and^ rest ^and^ sleep.\n"
            U"\n"
            U" The word \"^and^\" is repeated in this sentence.\n"
            U"\n\n\n\n"
            U"2. It is good ^but^ slow ^but^ fine.\n"
            U"\n"
            U" The word \"^but^\" is repeated in this sentence.\n"
            U"\n\n\n");
  // The row counts two entries, one for each flagged sentence.
  EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Overly-Complex Sentences\t2\n");
}

// The blanks before a period are tidied in the check's own copy only.
TEST_F(PoorlyStructuredTest, LeavesThePreparedTextAsItWas) {
  // The first text is a single paragraph and the second spans two, both with blanks before
  // periods. Each one is checked as a run step and as a single check.
  for (const Text& prepared : {Text(U" Intro here  . Next one. "),
                               U" One  . Two  . " + E + E + U"Three  . "}) {
    SCOPED_TRACE(fw::ToUtf8(prepared));
    ClearOutputs();
    Outcome o = Call(&Window1::PoorlyStructured, prepared, false);
    EXPECT_EQ(o.working, prepared);
    // Outputs are cleared between the two calls so that the single check starts from nothing.
    ClearOutputs();
    o = Call(&Window1::PoorlyStructured, prepared, true, U"Overly-Complex Sentences");
    EXPECT_EQ(o.working, prepared);
  }
}

TEST_F(PoorlyStructuredTest, EmptyPreparedTextIsFilledFromTheInput) {
  w->inputtext->SetText(U"A short text.");
  // A single check on an empty prepared text takes its text from the input box, and that single
  // sentence gives no entry.
  Call(&Window1::PoorlyStructured, U"", true, U"Overly-Complex Sentences");
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_EQ(Window1::singleMethodOutput, U"No issues identified.");
}

}  // namespace
