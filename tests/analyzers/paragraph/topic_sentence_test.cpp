// Topic sentences: a first sentence more than one and a half times as long
// as the second; the check that ends the paragraph group.
#include "paragraph_fixture.h"

namespace {

using fw::Text;

const Text TT = U"^Quillora: Topic Sentence Issues^";
// INTRO and CLOSING frame the findings on a run's page.
const Text INTRO = U"Please see below, the first three sentences of one of your paragraphs. ";
const Text CLOSING = U"Click ‘Explanations’ on the Quillora menu if you need further information. ";

const Text S10 = U"One two three four five six seven eight nine ten";
const Text S9 = U"One two three four five six seven eight nine";
const Text S8 = U"One two three four five six seven eight";
const Text S7 = U"One two three four five six seven";
const Text A6 = U"Alpha beta gamma delta epsilon zeta";
const Text A5 = U"Alpha beta gamma delta epsilon";
const Text T5 = U"The third sentence is here";

// A paragraph of three sentences as the prepared text holds it.
Text P(const Text& a, const Text& b, const Text& c) { return a + U". " + b + U". " + c + U". "; }

// The listed sentences and their counts, as one flagged paragraph shows them.
Text Block(const Text& a, const Text& b, const Text& c, int na, int nb, int nc) {
  return U"1. " + a + U".\n\n2. " + b + U".\n\n3. " + c + U".\n\n" + U"Number of words in Sentence 1 = " +
         fw::Str(na) + U"\nNumber of words in Sentence 2 = " + fw::Str(nb) +
         U"\nNumber of words in Sentence 3 = " + fw::Str(nc) + U"\n";
}

// The frequency row. n counts flagged paragraphs.
Text Row(int n) { return U"Quillora: Topic Sentence Issues\t" + fw::Str(n) + U"\n"; }

struct TopicCase {
  const char* name;
  Text working;
  Text findings;  // empty: nothing flagged
  int flagged;
};

// The results fit a comparison of each sentence's word count less one. Nine against six: 8 > 5 ×
// 1.5 = 7.5, flagged. Eight against six: 7 > 7.5 fails. Seven against five: 6 > 6 fails. A
// paragraph also needs three sentence ends, and a question in its first piece excludes it.
std::vector<TopicCase> Cases() {
  const Text intro = U" Intro. \n\n";
  const Text b1 = Block(S10, A6, T5, 10, 6, 5);
  // Lengths never carry over between paragraphs. Any later paragraph is judged only on its own
  // three sentences, and a too-short third sentence such as "Yes" leaves even ten against six
  // unflagged.
  return {
      {"ten words against six are flagged", intro + P(S10, A6, T5), E(3) + b1 + E(3), 1},
      {"seven words against five are not (6 is not greater than 6)", intro + P(S7, A5, T5), U"", 0},
      {"eight words against six are not", intro + P(S8, A6, T5), U"", 0},
      {"nine words against six are", intro + P(S9, A6, T5), E(3) + Block(S9, A6, T5, 9, 6, 5) + E(3), 1},
      // The first paragraph of the text is judged as any other: its leading
      // blank makes no word.
      {"the leading blank of the text makes no word: ten words show ten", U" " + P(S10, A6, T5),
       E(3) + b1 + E(3), 1},
      {"the leading blank of the text makes no word: eight against six are not",
       U" " + P(S8, A6, T5), U"", 0},
      {"a doubled blank in the first sentence makes no word",
       intro + P(U"One two three four  five six seven eight", A6, T5), U"", 0},
      {"only two sentence ends: not examined", intro + S10 + U". " + A6 + U". ", U"", 0},
      {"only the first three sentences are listed", intro + P(S10, A6, T5) + U"Fourth sentence here. ",
       E(3) + b1 + E(3), 1},
      {"a question in the first piece excludes the paragraph", intro + U"Why ask this? " + P(S10, A6, T5),
       U"", 0},
      {"straight double quotes in the first sentence are examined",
       intro + P(U"One \"two\" three four five six seven eight nine ten", A6, T5),
       E(3) + Block(U"One \"two\" three four five six seven eight nine ten", A6, T5, 10, 6, 5) + E(3), 1},
      {"filter characters in the second sentence do not matter",
       intro + P(S10, U"Alpha (beta) gamma delta epsilon zeta", T5),
       E(3) + Block(S10, U"Alpha (beta) gamma delta epsilon zeta", T5, 10, 6, 5) + E(3), 1},
      {"tabs separate words, doubled blanks make none; both read as one blank",
       intro + P(S10, U"Alpha\tbeta gamma delta epsilon zeta", U"The  third sentence is here"),
       E(3) + Block(S10, A6, T5, 10, 6, 5) + E(3), 1},
      {"protected periods read back and do not split",
       intro + P(S10, U"Alpha beta e.g..| gamma delta epsilon", T5),
       E(3) + Block(S10, U"Alpha beta e.g. gamma delta epsilon", T5, 10, 6, 5) + E(3), 1},
      {"a third sentence too short to count adds nothing", intro + P(S10, A6, U"Yes"), U"", 0},
      {"a short second sentence uses no length of an earlier paragraph",
       intro + P(S10, A6, T5) + U"\n\n" + P(S10, U"Yes", T5), E(3) + b1 + E(3), 1},
      {"a short first sentence uses no length of an earlier paragraph",
       intro + P(S10, A6, T5) + U"\n\n" + P(U"Hi", U"Alpha beta", T5), E(3) + b1 + E(3), 1},
      {"two flagged paragraphs are four line ends apart",
       intro + P(S10, A6, T5) + U"\n\n" + P(S9, A6, T5),
       E(3) + b1 + E(3) + Block(S9, A6, T5, 9, 6, 5) + E(3), 2},
      {"prepared empty input", U" ", U"", 0},
  };
}

}  // namespace

TEST_F(ParagraphTest, TopicSentenceRunStepTable) {
  for (const TopicCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    Window1::workingtext = c.working;
    // The check stores no display name: the one before it stays.
    w->currentAlgortihm = U"Paragraph Length";
    AsRunStep();
    w->TopicSentence();
    if (c.findings.empty()) {
      EXPECT_TRUE(w->results.empty());
      EXPECT_EQ(Window1::ProcessEverythingTextResult, U"");
    } else {
      // On a run's page the findings sit between INTRO and CLOSING, and the block adds E(4) after
      // the page.
      const Text page = TT + E(2) + INTRO + c.findings + E(2) + CLOSING;
      ASSERT_EQ(w->results.size(), 1u);
      EXPECT_EQ(w->results[0], page);
      EXPECT_EQ(Window1::ProcessEverythingTextResult, page + E(4));
    }
    // The row and "Last Algorithm" are written even when nothing is flagged, since this check ends
    // the group.
    ExpectRunStepState(Row(c.flagged), U"Paragraph Length", U"Last Algorithm");
    EXPECT_EQ(Window1::workingtext, c.working);
  }
}

TEST_F(ParagraphTest, TopicSentenceSingleCheckTable) {
  for (const TopicCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    Window1::workingtext = c.working;
    AsSingleCheck(U"Topic Sentence");
    w->TopicSentence();
    if (c.findings.empty()) {
      EXPECT_EQ(Window1::singleMethodOutput, U"No issues identified.");
    } else {
      // The single output has no title: INTRO, then CLOSING, a "\n", then the findings.
      EXPECT_EQ(Window1::singleMethodOutput,
                U"Please see below, the first three sentences of one of your paragraphs. Click ‘Explanations’ "
                U"on the Quillora menu if you need further information. \n" +
                    c.findings);
    }
    ExpectNothingOfARun();
    EXPECT_EQ(Window1::CheckALLsubmenu, U"Last Algorithm");
  }
}

TEST_F(ParagraphTest, TopicSentenceFilterCharactersInTheFirstSentence) {
  // Any one of these in the first sentence excludes a paragraph that ten against six would
  // otherwise flag. The table shows straight double quotes do not.
  const Text filters[] = {U"“", U"”", U"(", U")", U"[", U"]", U"?", U";", U":"};
  for (const Text& ch : filters) {
    SCOPED_TRACE(fw::ToUtf8(ch));
    SetUp();
    // ch is joined to "ten", so the first sentence keeps ten words.
    const Text first = U"One two three four five six seven eight nine " + ch + U"ten";
    Window1::workingtext = U" Intro. \n\n" + P(first, A6, T5);
    AsRunStep();
    w->TopicSentence();
    EXPECT_TRUE(w->results.empty());
    EXPECT_EQ(Window1::QFResultTxt, Row(0));
    EXPECT_EQ(Window1::CheckALLsubmenu, U"Last Algorithm");
  }
}

TEST_F(ParagraphTest, TopicSentenceAppendsAfterEarlierOutput) {
  Window1::workingtext = U" Intro. \n\n" + P(S10, A6, T5);
  w->results.push_back(U"earlier page");
  Window1::ProcessEverythingTextResult = U"earlier block";
  Window1::QFResultTxt = U"Earlier\t3\n";
  AsRunStep();
  w->TopicSentence();
  // The page here matches what the table builds for one flagged paragraph.
  const Text page = TT + E(2) + INTRO + E(3) + Block(S10, A6, T5, 10, 6, 5) + E(3) + E(2) + CLOSING;
  ASSERT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->results[1], page);
  EXPECT_EQ(Window1::ProcessEverythingTextResult, U"earlier block" + page + E(4));
  EXPECT_EQ(Window1::QFResultTxt, U"Earlier\t3\n" + Row(1));
}

TEST_F(ParagraphTest, TopicSentenceFillsAnEmptyPreparedText) {
  w->inputtext->SetText(U"Cats nap. Dogs bark.");
  Window1::workingtext.clear();
  AsRunStep();
  // An empty prepared text is filled from the input box. The short result flags nothing, but the
  // check still ends the group.
  w->TopicSentence();
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_EQ(Window1::QFResultTxt, Row(0));
  EXPECT_EQ(Window1::CheckALLsubmenu, U"Last Algorithm");
}
