// Sentence starters: sentences opening with a listed starter after the end
// of the sentence before them.
#include "sentence_fixture.h"

using namespace sentencetest;

namespace {

// Every expected page is this title followed directly by Body.
const Text kTitle = U"^Quillora: Sentence Starter Issues^";

// Teaching line shown after an "And" entry when Explanationboolean is on. It carries no line end,
// so the next entry's number follows straight after it.
const Text kAndLine =
    U"And: 'And' joins sentences (e.g., \"Waste management is a problem in many countries, and it "
    U"is also an opportunity for development specialists.\")";
// The same line after a later "And" entry marked its words, each in its own
// letters.
const Text kAndLineMarked =
    U"^And^: '^And^' joins sentences (e.g., \"Waste management is a problem in many countries, "
    U"^and^ it is also an opportunity for development specialists.\")";
// Teaching line for "But". The two blanks after its colon are part of the expected text, as are
// the three after "So:" below.
const Text kButLine =
    U"But:  'But' joins sentences (e.g., \"Waste management is a problem in many countries, but it "
    U"can also be seen as an opportunity for development specialists.\")";
// The same line after a later "But" entry marked its words, each in its own
// letters.
const Text kButLineMarked =
    U"^But^:  '^But^' joins sentences (e.g., \"Waste management is a problem in many countries, "
    U"^but^ it can also be seen as an opportunity for development specialists.\")";
const Text kSoLine =
    U"So:   'So' joins sentences (e.g., \"Waste management is a problem in many countries, so "
    U"development specialists need to come up with a solution.\")";
const Text kYetLine =
    U"Yet: 'Yet' joins sentences (e.g., \"Waste management is a problem in many countries, yet "
    U"some people see it as an opportunity for development specialists.\")";
// Teaching lines for "Or" and "Nor". Only the "others" row reaches them.
const Text kOrLine =
    U"Or: 'Or' joins sentences (e.g., \"Waste management can be seen as a problem is many "
    U"countries, or it is also be seen as an opportunity for development specialists.\")";
const Text kNorLine =
    U"Nor:  'Nor' joins sentences (e.g., \"Waste management is neither a problem for many "
    U"countries, nor it is an opportunity for development specialists.\")";

// The issue block of one rebuilt paragraph.
Text Block(const Text& rebuilt, const Text& entries) {
  // Expected block for one paragraph with findings: a heading, the paragraph as rebuilt, a second
  // heading, then the numbered entries with any teaching lines.
  return U"The following paragraph has a 'Sentence Starter' issue. " + E + E + rebuilt + E + E +
         U"'Sentence Starter' issues from the paragraph above. " + E + E + entries;
}

// The page body: every element after two line ends, the empty last element
// included.
Text Body(const std::vector<Text>& elements) {
  Text out;
  // Each element is preceded by two line ends. For {A, B} the result is E E A E E B E E, and for
  // {""} it is four line ends, which is all a paragraph of short pieces leaves.
  for (const Text& e : elements) out += E + E + e;
  return out + E + E;
}

struct Case {
  const char* name;
  Text prepared;
  Text withLines;     // body with Explanationboolean on ("" = no page)
  Text withoutLines;  // body with Explanationboolean off
  int count;          // starter count of the frequency row
};

// In every row the frequency count equals the number of different starters met, not the number of
// entries. Three "But" entries count 1, and a row can count a starter while no block lists it.
std::vector<Case> Cases() {
  // Paragraph break of the prepared text.
  const Text p = E + E;
  // Each paragraph text opens with a blank and closes with a period and a blank. The rebuilt
  // paragraph in a block repeats it exactly.
  const Text one = U" Our study began in May. And it ended in June. ";
  // "But" comes first in the text, yet "Yet" takes entry 1: numbering follows the starter list,
  // not text order. "butler" must not be marked.
  const Text yetBut = U" Our study began in May. But it ended in June. Yet the butler stayed on. ";
  const Text so = U" We began in May. So we also left. ";
  // Two "And" entries. The first entry's teaching line comes out marked because a second "And"
  // entry follows.
  const Text andAnd = U" We began in May. And we left. And we came back. ";
  // "But," twice: only the first is listed.
  const Text butComma = U" We began in May. But, we left. But, we came back. ";
  const Text spaceComma = U" We began in May. But we left. But, we came back. ";
  // Two "But " forms and one "But,": all three are listed. The with-lines page of this text is
  // compared whole in its own test.
  const Text twoSpaceOneComma = U" We began in May. But we left. But we came back. But, it rained. ";
  // "Well", "Or" and "Nor" once each: three starters, so the count is 3.
  const Text others = U" We began in May. Well we left. Or we stayed on. Nor did they go. ";
  return {
      {"one starter", one,
       Body({Block(one, U"1. ^And^ it ended in June. " + E + kAndLine)}),
       Body({Block(one, U"1. ^And^ it ended in June. ")}), 1},
      {"Yet is listed before But; letters inside words are not marked", yetBut,
       Body({Block(yetBut, U"1. ^Yet^ the butler stayed on. " + E + kYetLine +
                               U"2. ^But^ it ended in June. " + E + kButLine)}),
       Body({Block(yetBut, U"1. ^Yet^ the butler stayed on. 2. ^But^ it ended in June. ")}), 2},
      {"So is not marked inside also", so,
       Body({Block(so, U"1. ^So^ we also left. " + E + kSoLine)}),
       Body({Block(so, U"1. ^So^ we also left. ")}), 1},
      {"a starter's letters inside other words stay unmarked",
       U" We began in May. So the disorder grew in Scotland. ",
       Body({Block(U" We began in May. So the disorder grew in Scotland. ",
                   U"1. ^So^ the disorder grew in Scotland. " + E + kSoLine)}),
       Body({Block(U" We began in May. So the disorder grew in Scotland. ",
                   U"1. ^So^ the disorder grew in Scotland. ")}),
       1},
      {"the second entry of a starter marks the line before it, not the marked starter", andAnd,
       Body({Block(andAnd, U"1. ^And^ we left. " + E + kAndLineMarked +
                               U"2. ^And^ we came back. " + E + kAndLine)}),
       Body({Block(andAnd, U"1. ^And^ we left. 2. ^And^ we came back. ")}), 1},
      {"Well, Or and Nor select their own lines", others,
       // The "Or" entry leaves the letters or inside "word" of the Well line.
       Body({Block(others, U"1. ^Well^ we left. " + E +
                               U"Well: This word is often used in speech, but no word is "
                               U"necessary when writing." +
                               U"2. ^Or^ we stayed on. " + E + kOrLine + U"3. ^Nor^ did they go. " +
                               E + kNorLine)}),
       Body({Block(others, U"1. ^Well^ we left. 2. ^Or^ we stayed on. 3. ^Nor^ did they go. ")}),
       3},
      {"two comma forms list the first only", butComma,
       Body({Block(butComma, U"1. ^But^, we left. " + E + kButLine)}),
       Body({Block(butComma, U"1. ^But^, we left. ")}), 1},
      {"a space form and a comma form list the space form only", spaceComma,
       Body({Block(spaceComma, U"1. ^But^ we left. " + E + kButLine)}),
       Body({Block(spaceComma, U"1. ^But^ we left. ")}), 1},
      {"two space forms and a comma form list all three", twoSpaceOneComma, U"",
       Body({Block(twoSpaceOneComma,
                   U"1. ^But^ we left. 2. ^But^ we came back. 3. ^But^, it rained. ")}),
       1},
      {"a starter opening a paragraph is not found",
       U" And we began in May. We left in June. " + p + U"But we came back. We stayed. ", U"",
       U"", 0},
      {"lower case counts and is marked in the writer's letters",
       U" We began in May. and we left early. ",
       Body({Block(U" We began in May. and we left early. ",
                   U"1. ^and^ we left early. " + E + kAndLine)}),
       Body({Block(U" We began in May. and we left early. ", U"1. ^and^ we left early. ")}), 1},
      {"a starter before a semicolon or inside a word is not found",
       U" We began in May. So; we left. Someone came back. Andrew stayed. ", U"", U"", 0},
      {"short sentences are dropped and a starter after them is not listed",
       U" Yes. And we left early. We came back later. ",
       Body({U"And we left early. We came back later. "}),
       Body({U"And we left early. We came back later. "}), 1},
      {"a short sentence between two longer ones is dropped",
       U" We began in May. Yes. And we left early. ",
       Body({Block(U" We began in May. And we left early. ",
                   U"1. ^And^ we left early. " + E + kAndLine)}),
       Body({Block(U" We began in May. And we left early. ", U"1. ^And^ we left early. ")}), 1},
      {"one sentence end is too few to repeat the paragraph",
       U" We began in May. And did we leave?", U"", U"", 1},
      {"a last sentence without a period gets one",
       U" We began in May. And we left early. Did we stay?",
       Body({Block(U" We began in May. And we left early. Did we stay?. ",
                   U"1. ^And^ we left early. " + E + kAndLine)}),
       Body({Block(U" We began in May. And we left early. Did we stay?. ",
                   U"1. ^And^ we left early. ")}),
       1},
      {"a paragraph of short pieces only shows as two more line ends", U" Hi. So I. Ok. ",
       Body({U""}), Body({U""}), 1},
      {"paragraphs without starters are left out; numbers restart per paragraph",
       one + p + U"Nothing to see here. Nothing at all. " + p + U"We began in May. But we left. ",
       Body({Block(one, U"1. ^And^ it ended in June. " + E + kAndLine),
             Block(U"We began in May. But we left. ", U"1. ^But^ we left. " + E + kButLine)}),
       Body({Block(one, U"1. ^And^ it ended in June. "),
             Block(U"We began in May. But we left. ", U"1. ^But^ we left. ")}),
       2},
      {"marks of the prepared text stay", U" We began in May. And Dr..| Smith left early. ",
       Body({Block(U" We began in May. And Dr..| Smith left early. ",
                   U"1. ^And^ Dr..| Smith left early. " + E + kAndLine)}),
       Body({Block(U" We began in May. And Dr..| Smith left early. ",
                   U"1. ^And^ Dr..| Smith left early. ")}),
       1},
      {"nothing at all", U" We began in May. We left in June. ", U"", U"", 0},
  };
}

class SentenceStarterTest : public SentenceFixture {};

TEST_F(SentenceStarterTest, RunStepWritesPageBlockRowAndGroupEnd) {
  // Each row runs in run mode twice, with teaching lines on and off. The page, row, name, group
  // end and prepared text are compared each time.
  for (bool lines : {true, false}) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(std::string(c.name) + (lines ? " (teaching lines)" : " (no teaching lines)"));
      const Text& body = lines ? c.withLines : c.withoutLines;
      // The only row with an empty with-lines body and a non-empty without-lines body is the
      // two-space-forms row. Its with-lines page is compared in
      // TwoSpaceFormsAndACommaFormWithTeachingLines.
      if (lines && body.empty() && !c.withoutLines.empty()) continue;  // checked without lines
      ClearOutputs();
      // Explanationboolean is a static, so it is set again for each row.
      Window1::Explanationboolean = lines;
      Outcome o = Call(&Window1::SentenceStarter, c.prepared, false);
      ASSERT_NO_FATAL_FAILURE(
          ExpectOutcomePage(o, !body.empty(), kTitle + body, kTitle + body + E + E));
      EXPECT_EQ(o.rows, U"Quillora: Sentence Starter Issues\t" + fw::Str(c.count) + U"\n");
      EXPECT_EQ(o.name, U"Sentence Starter");
      // The starter check sets "Last Algorithm" as the group end in every row, including the row
      // where nothing is found.
      EXPECT_EQ(o.groupEnd, U"Last Algorithm");
      EXPECT_FALSE(o.singleFlag);
      EXPECT_EQ(o.working, c.prepared);
    }
  }
}

TEST_F(SentenceStarterTest, SingleCheckOpensWithTwoLineEnds) {
  for (bool lines : {true, false}) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(std::string(c.name) + (lines ? " (teaching lines)" : " (no teaching lines)"));
      const Text& body = lines ? c.withLines : c.withoutLines;
      if (lines && body.empty() && !c.withoutLines.empty()) continue;
      ClearOutputs();
      Window1::Explanationboolean = lines;
      Outcome o = Call(&Window1::SentenceStarter, c.prepared, true, U"Sentence Starter");
      // In single mode the body is preceded by two more line ends. With nothing found, the fixed
      // sentence replaces it.
      EXPECT_EQ(o.single, body.empty() ? Text(U"No issues identified.") : E + E + body);
      ExpectNoRunOutputs(o);
      EXPECT_EQ(o.groupEnd, U"Last Algorithm");
    }
  }
}

TEST_F(SentenceStarterTest, TwoSpaceFormsAndACommaFormWithTeachingLines) {
  // Each later "But" entry marks the letters of the teaching line before
  // it; what is marked already is not wrapped again.
  const Text text = U" We began in May. But we left. But we came back. But, it rained. ";
  // The first two teaching lines come out marked because a later "But" entry follows each. The
  // last keeps the plain line.
  const Text entries = U"1. ^But^ we left. " + E + kButLineMarked + U"2. ^But^ we came back. " + E +
                       kButLineMarked + U"3. ^But^, it rained. " + E + kButLine;
  Call(&Window1::SentenceStarter, text, false);
  ASSERT_EQ(w->results.size(), 1u);
  EXPECT_EQ(w->results[0], kTitle + Body({Block(text, entries)}));
}

TEST_F(SentenceStarterTest, ManyEntriesOfOneStarterEachMarkedOnce) {
  // One paragraph of many "But" sentences: however often a starter is hit,
  // each of its places stands between one pair of carets.
  const int hits = 300;
  // The text opens with one plain sentence, so every "But" sentence follows a sentence end and is
  // listed.
  Text text = U" We began in May. ", entries;
  for (int i = 1; i <= hits; ++i) {
    text += U"But we came back. ";
    entries += fw::Str(i) + U". ^But^ we came back. " + E + (i < hits ? kButLineMarked : kButLine);
  }
  Call(&Window1::SentenceStarter, text, false);
  ASSERT_EQ(w->results.size(), 1u);
  EXPECT_EQ(w->results[0], kTitle + Body({Block(text, entries)}));
}

TEST_F(SentenceStarterTest, ExactPageOfOneParagraph) {
  // Teaching lines off, so the page ends right after the one entry and its two line ends.
  Window1::Explanationboolean = false;
  Call(&Window1::SentenceStarter, U" Our study began in May. And it ended in June. ", false);
  ASSERT_EQ(w->results.size(), 1u);
  EXPECT_EQ(w->results[0],
            U"^Quillora: Sentence Starter Issues^\n\n"
            U"The following paragraph has a 'Sentence Starter' issue. \n\n"
            U" Our study began in May. And it ended in June. \n\n"
            U"'Sentence Starter' issues from the paragraph above. \n\n"
            U"1. ^And^ it ended in June. \n\n");
}

TEST_F(SentenceStarterTest, EmptyPreparedTextIsFilledFromTheInput) {
  w->inputtext->SetText(U"A short text.");
  Call(&Window1::SentenceStarter, U"", false);
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Sentence Starter Issues\t0\n");
  // Even with nothing found, the row shows 0 and the group end is still set.
  EXPECT_EQ(Window1::CheckALLsubmenu, U"Last Algorithm");
}

}  // namespace
