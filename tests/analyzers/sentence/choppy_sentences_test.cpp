// Choppy sentences: short inner sentences without anything that joins
// clauses, reported once three of them occur.
#include "sentence_fixture.h"

using namespace sentencetest;

namespace {

// This title opens both the page and the run-step block when findings are reported.
const Text kTitle = U"^Quillora: Choppy Sentences^";

// Findings text of the listed sentences (given without their periods).
Text Findings(const std::vector<Text>& sentences) {
  // Each sentence gets a newline, its running number, its period and a newline, and one newline
  // closes the list. For {"A", "B"} the result is "\n1. A.\n\n2. B.\n\n".
  Text out;
  int n = 0;
  for (const Text& s : sentences) out += E + fw::Str(++n) + U". " + s + U"." + E;
  return out + E;
}

// A paragraph of six sentences: only the 2nd, 3rd and 4th are examined.
Text Six(const Text& s2, const Text& s3 = U"Cats sleep all day",
         const Text& s4 = U"Birds sing early") {
  // The default 3rd and 4th sentences are short and joinless, so they always give two findings. A
  // case that changes only the 2nd therefore reports only when the 2nd is choppy too.
  return U"Our plan is here. " + s2 + U". " + s3 + U". " + s4 + U". Rain fell hard. Time went by. ";
}

// A paragraph of four sentences: only the 2nd is examined.
Text Four(const Text& s2) { return U"Our plan is here. " + s2 + U". Cows eat grass. Ducks quack. "; }

struct Case {
  const char* name;
  Text prepared;
  std::vector<Text> listed;  // empty: nothing reported
  // This is copied into Window1::customNoSent before each call, and a sentence must be longer than
  // this many characters to count. With 3, "Runs" (4) is listed and "Run" (3) is not. With 30, a
  // 31-character sentence is listed and a 30-character one is not.
  int64_t customNoSent = 3;
};

std::vector<Case> Cases() {
  // These two newlines are the paragraph break used between the paragraphs of a case.
  const Text p = E + E;
  return {
      {"2nd to 4th of six sentences", U" " + Six(U"Dogs bark loudly"),
       {U"Dogs bark loudly", U"Cats sleep all day", U"Birds sing early"}},
      {"only the 2nd of four sentences, numbered over paragraphs",
       U" " + Four(U"Dogs bark loudly") + p + Four(U"Fish swim fast") + p + Four(U"Bees buzz"),
       {U"Dogs bark loudly", U"Fish swim fast", U"Bees buzz"}},
      {"three-sentence paragraphs give nothing",
       U" Dogs bark loudly. Cats sleep all day. Birds sing early. " + p +
           U"Fish swim fast. Cows eat grass. Ducks quack. " + p +
           U"Bees buzz. Ants dig deep. Owls hoot. ",
       {}},
      {"two findings are not reported",
       U" " + Four(U"Dogs bark loudly") + p +
           U"Our plan is here. Fish swim fast. Cats sleep all day. Birds sing early. Why now?",
       {}},
      {"a question mark at the end leaves one piece fewer",
       U" " + Four(U"Dogs bark loudly") + p +
           U"Our plan is here. Fish swim fast. Cats sleep all day. Birds sing early. Why now?" + p +
           Four(U"Bees buzz"),
       {U"Dogs bark loudly", U"Fish swim fast", U"Bees buzz"}},
      {"nine words are choppy", U" " + Six(U"One two three four five six seven eight nine"),
       {U"One two three four five six seven eight nine", U"Cats sleep all day",
        U"Birds sing early"}},
      {"ten words are not", U" " + Six(U"One two three four five six seven eight nine ten"), {}},
      {"a connector opening the sentence does not match", U" " + Six(U"And dogs bark loudly"),
       {U"And dogs bark loudly", U"Cats sleep all day", U"Birds sing early"}},
      {"a connector between words does", U" " + Six(U"Dogs and cats bark"), {}},
      {"a connector ending the sentence does not match", U" " + Six(U"Dogs bark also"),
       {U"Dogs bark also", U"Cats sleep all day", U"Birds sing early"}},
      {"capitals match", U" " + Six(U"Dogs ALSO bark"), {}},
      {"a comma anywhere", U" " + Six(U"Dogs,bark loudly"), {}},
      {"straight double quotes do not join", U" " + Six(U"Dogs \"bark\" loudly"),
       {U"Dogs \"bark\" loudly", U"Cats sleep all day", U"Birds sing early"}},
      {"closing brackets do not join", U" " + Six(U"Dogs (bark) [loud]"), {}},
      {"a closing bracket alone does not join", U" " + Six(U"Dogs bark) loud]"),
       {U"Dogs bark) loud]", U"Cats sleep all day", U"Birds sing early"}},
      {"four characters pass the default length gate", U" " + Six(U"Runs"),
       {U"Runs", U"Cats sleep all day", U"Birds sing early"}},
      {"three characters do not", U" " + Six(U"Run"), {}},
      {"30 characters do not pass a custom number of 30",
       U" " + Six(U"Dogs bark at the moon at night", U"Cats sleep in the warm sun all day",
                  U"Birds sing early in the cold morning"),
       {},
       30},
      {"31 characters do",
       U" " + Six(U"Dogs bark at the moon at nights", U"Cats sleep in the warm sun all day",
                  U"Birds sing early in the cold morning"),
       {U"Dogs bark at the moon at nights", U"Cats sleep in the warm sun all day",
        U"Birds sing early in the cold morning"},
       30},
      {"the length is taken before the final period goes",
       U" " + Six(U"Dogs bark at the moon at night.", U"Cats sleep in the warm sun all day",
                  U"Birds sing early in the cold morning"),
       {U"Dogs bark at the moon at night", U"Cats sleep in the warm sun all day",
        U"Birds sing early in the cold morning"},
       30},
      {"protected periods read back", U" " + Six(U"Dr..| Smith left"),
       {U"Dr. Smith left", U"Cats sleep all day", U"Birds sing early"}},
      {"headings, blanks and empty lines are passed over",
       U" Heading" + p + U" " + p + p + Six(U"Dogs bark loudly") + p + U"End",
       {U"Dogs bark loudly", U"Cats sleep all day", U"Birds sing early"}},
      {"the first sentence of the text is never examined",
       U" Dogs bark. Cats nap. Owls hoot. Fish swim. Rain fell hard. Time went by. ",
       {U"Cats nap", U"Owls hoot", U"Fish swim"}},
  };
}

class ChoppySentencesTest : public SentenceFixture {};

TEST_F(ChoppySentencesTest, RunStepWritesPageBlockAndRow) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ClearOutputs();
    // This is set on every case so that the 30 of an earlier case cannot carry over to the cases
    // after it.
    Window1::customNoSent = c.customNoSent;
    Outcome o = Call(&Window1::ChoppySentences, c.prepared, false);
    if (c.listed.empty()) {
      EXPECT_TRUE(o.results.empty());
      EXPECT_EQ(o.block, U"");
      // The row is written with 0 even when nothing is reported.
      EXPECT_EQ(o.rows, U"Quillora: Choppy Sentences\t0\n");
    } else {
      const Text f = Findings(c.listed);
      ASSERT_EQ(o.results.size(), 1u);
      // The page is the title, a newline and the list; the block adds one more newline after that.
      EXPECT_EQ(o.results[0], kTitle + E + f);
      EXPECT_EQ(o.block, kTitle + E + f + E);
      EXPECT_EQ(o.rows, U"Quillora: Choppy Sentences\t" + fw::Str(int64_t(c.listed.size())) + U"\n");
    }
    EXPECT_EQ(o.name, U"Choppy Sentences");
    EXPECT_EQ(o.groupEnd, U"");
    EXPECT_FALSE(o.singleFlag);
    // The analyzer must leave the prepared text exactly as it was given.
    EXPECT_EQ(o.working, c.prepared);
  }
}

TEST_F(ChoppySentencesTest, SingleCheckLeavesFindingsOrNoIssueText) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ClearOutputs();
    Window1::customNoSent = c.customNoSent;
    // The display name is passed because Call stores it before a single check, as the command
    // would.
    Outcome o = Call(&Window1::ChoppySentences, c.prepared, true, U"Choppy Sentences");
    EXPECT_EQ(o.single,
              c.listed.empty() ? Text(U"No issues identified.") : Findings(c.listed));
    ExpectNoRunOutputs(o);
  }
}

// Every connector keeps a sentence from being choppy: the words between two
// blanks, the characters anywhere.
TEST_F(ChoppySentencesTest, EveryConnectorJoins) {
  // These fifteen joining words are each placed between blanks inside the 2nd sentence.
  const Text words[] = {U"also", U"this", U"these", U"that", U"those", U"and", U"but", U"so",
                        U"because", U"which", U"as", U"since", U"yet", U"still", U"already"};
  // These nine marks are glued between two words with no blanks, to show that they join wherever
  // they stand. The curly quotes are given by code point.
  const Text marks[] = {U",", U";", U":", U"!", U"?", U"\u201D", U"\u201C", U"(", U"["};
  std::vector<Text> sentences;
  for (const Text& word : words) sentences.push_back(U"Dogs " + word + U" bark");
  for (const Text& mark : marks) sentences.push_back(U"Dogs" + mark + U"bark");
  for (const Text& s : sentences) {
    SCOPED_TRACE(fw::ToUtf8(s));
    ClearOutputs();
    // With the 2nd sentence joined, only the default 3rd and 4th are findings. Two findings are
    // too few to report, so the row says 0.
    Outcome o = Call(&Window1::ChoppySentences, U" " + Six(s), false);
    EXPECT_TRUE(o.results.empty());
    EXPECT_EQ(o.rows, U"Quillora: Choppy Sentences\t0\n");
  }
}

TEST_F(ChoppySentencesTest, ExactPageOfThreeFindings) {
  Call(&Window1::ChoppySentences, U" " + Six(U"Dogs bark loudly"), false);
  ASSERT_EQ(w->results.size(), 1u);
  EXPECT_EQ(w->results[0],
            U"^Quillora: Choppy Sentences^\n"
            U"\n1. Dogs bark loudly.\n"
            U"\n2. Cats sleep all day.\n"
            U"\n3. Birds sing early.\n"
            U"\n");
  EXPECT_EQ(Window1::ProcessEverythingTextResult, w->results[0] + U"\n");
}

TEST_F(ChoppySentencesTest, EmptyPreparedTextIsFilledFromTheInput) {
  w->inputtext->SetText(U"A short text.");
  // An empty prepared text makes the analyzer load the input box, and that single short sentence
  // gives no findings.
  Call(&Window1::ChoppySentences, U"", false);
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Choppy Sentences\t0\n");
  // The run step sets the display name itself, since Call stores one only for single checks.
  EXPECT_EQ(w->currentAlgortihm, U"Choppy Sentences");
}

}  // namespace
