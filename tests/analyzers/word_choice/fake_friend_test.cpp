// Fake friends: listed words with a blank on each side, sentence by sentence,
// under their paragraph, with the teaching lines of each word; the protective
// joins stay in the prepared text and are undone in the report.
#include <vector>

#include "word_choice_fixture.h"

namespace {

using fw::Text;

// Every run-step page and block starts with this title, followed by the case's output.
const Text kTitle = U"^Quillora: Fake Friends Issues^";
// Each paragraph block opens with this label, followed by the paragraph as the writer typed it.
const Text P = U"The Paragraph";

// These are the teaching lines the word-list fixture gives. Each one follows the marked sentence
// of a finding whose word matches. A finding for "mentioned" has no line at all.
const Text kIBelieve =
    U"I believe: 'People' may well 'believe' many things, but 'Researchers' collect evidence so it isn't "
    U"really a question of 'believing.' If you are refering to research then choose words such as 'argue,' "
    U"'suggest,' 'highlight,' 'find,' 'discuss,' 'point out,' 'show,' or 'posit.'";
const Text kDueTo =
    U"Due to: In modern English, 'due to' means 'caused by' or 'because of.' However, many instructors hold "
    U"that 'due to' can only mean 'caused by.' In either case, 'due to' is an over-used phrase in student "
    U"writing, and it can frustrate instructors. If you mean 'caused by' then just write 'caused by.' If you "
    U"mean 'because of' then just write 'because of.' If 'due to' is preceded by 'am/is/are/was/were/been' "
    U"then it is correct, but it is still a phrase that many instructors just don't like.";
const Text kHuge =
    U"Huge: A much over-used word by student writers. 'Huge' is vague and overly dramatic. Better to avoid it.";
const Text kProve =
    U"Prove: 'Researchers' collect evidence, and 'evidence' tends to 'suggest,' not 'prove.' In an argument "
    U"paper, your task is NOT to 'prove' but to 'persuade.' Better to not use this.";
// This line begins with "Says". The "says" case takes it, and it is kept even when explanations
// are off.
const Text kSays =
    U"Says, Talks about: If you are refering to another research paper then try to avoid these words. That "
    U"is, authors 'WRITE,' they don't 'talk about' and they don't 'SAY.' The word 'state' is often a problem "
    U"because it becomes overused. Instead, use words such as 'write,' 'argue,' 'suggest,' 'find,' "
    U"'highlight,' 'discuss,' 'point out,' 'show,' or 'posit.'";
const Text kYou = U"You: This word is not used in formal writing. Typically, use 'we' instead.";
const Text kDifferent =
    U"Different: Student-writers very commonly misuse this word. In a sentence such as ‘There are many "
    U"different uses for this system,’ we do not need to include the word ‘different.’ That is, the sentence "
    U"reads better as ‘There are many uses for this system.’ Similarly, student-writers often use ‘different’ "
    U"when they mean ‘various’ or ‘many.’ For example, rather than write ‘Scholars have provided different "
    U"interpretations of this law,’ we can consider ‘Scholars have provided various interpretations of this "
    U"law,’ or ‘Scholars have provided many interpretations of this law.’";
// This line belongs to "proper" itself. The case for "proper" asserts it is not matched by the
// line of "properly".
const Text kProper =
    U"Proper: A word often used in speech but not so much in formal writing. Often, the word "
    U"\"appropriate(ly)\" can be used.";

struct Case {
  const char* name;
  Text working;
  // Both test loops compare against this text below the title. An empty output means no page or
  // block is written and the single check reports "No issues identified.".
  Text output;        // the text below the page title; empty: nothing to report
  int count;          // frequency count
};

// A finding is shown as "Issue n: ", then the word between carets and a colon, then the sentence
// with the word's two blanks pulled inside its carets (as in "a^ huge ^effect"). The teaching line
// comes after. A sentence at the start of the text keeps its leading blank, so two blanks follow
// the colon. Issues are numbered within a paragraph, and in the two-paragraph case the second
// block starts again at "Issue 1". With two words in one sentence, issues follow list order, and
// the later issue marks both words.
std::vector<Case> Cases() {
  return {
      {"a listed word in the first sentence", U" The results show a huge effect on growth. ",
       E(2) + P + E(2) + U" The results show a huge effect on growth. " + E(2) + U"Issue 1: " + E(1) +
           U"^ huge ^:  The results show a^ huge ^effect on growth. " + E(2) + kHuge + E(3),
       1},
      {"a joined phrase is no hit; the same words after another word are",
       U" The delay is due to rain. The delay came due to rain. ",
       E(2) + P + E(2) + U" The delay is due to rain. The delay came due to rain. " + E(2) + U"Issue 1: " +
           E(1) + U"^ due to ^: The delay came^ due to ^rain. " + E(2) + kDueTo + E(3),
       1},
      {"says gets the line that begins with Says", U" The author says that it works. ",
       E(2) + P + E(2) + U" The author says that it works. " + E(2) + U"Issue 1: " + E(1) +
           U"^ says ^:  The author^ says ^that it works. " + E(2) + kSays + E(3),
       1},
      {"two words in one sentence: list order, both marks in the second",
       U" You can see a huge change. ",
       E(2) + P + E(2) + U" You can see a huge change. " + E(2) + U"Issue 1: " + E(1) +
           U"^ huge ^:  You can see a^ huge ^change. " + E(2) + kHuge + E(3) + U"Issue 2: " + E(1) +
           U"^ you ^: ^ You ^can see a^ huge ^change. " + E(2) + kYou + E(3),
       2},
      {"a word opening a later sentence is no issue: no block, nothing to report",
       U" We tried hard to finish the study on time. Hence the results are hard to compare across the groups. ",
       U"", 0},
      {"only the paragraph with an issue gets a block",
       U" We tried hard to finish the study on time. Hence the results are hard to compare across the groups. "
       U"\n\nIt is huge for us. ",
       E(2) + P + E(2) + U"It is huge for us. " + E(2) + U"Issue 1: " + E(1) + U"^ huge ^: It is^ huge ^for us. " +
           E(2) + kHuge + E(3),
       1},
      {"a paragraph without a sentence end is never reported", U" A huge heading\n\nNothing here at all. ",
       U"", 0},
      {"different takes the blank that different than needs", U" This is different than that one. ",
       E(2) + P + E(2) + U" This is different than that one. " + E(2) + U"Issue 1: " + E(1) +
           U"^ different ^:  This is^ different ^than that one. " + E(2) + kDifferent + E(3),
       1},
      {"a word twice in a sentence is one issue, marked once", U" A huge and huge task. ",
       E(2) + P + E(2) + U" A huge and huge task. " + E(2) + U"Issue 1: " + E(1) +
           U"^ huge ^:  A^ huge ^and huge task. " + E(2) + kHuge + E(3),
       1},
      {"issue numbers start again in every paragraph", U" It is huge for us. \n\nWe say you are right. ",
       E(2) + P + E(2) + U" It is huge for us. " + E(2) + U"Issue 1: " + E(1) + U"^ huge ^:  It is^ huge ^for us. " +
           E(2) + kHuge + E(4) + P + E(2) + U"We say you are right. " + E(2) + U"Issue 1: " + E(1) +
           U"^ you ^: We say^ you ^are right. " + E(2) + kYou + E(3),
       2},
      {"the joins keep the writer's letters; protected periods read back",
       U" Life in the United States is huge today, e.g..| now. ",
       E(2) + P + E(2) + U" Life in the United States is huge today, e.g. now. " + E(2) + U"Issue 1: " + E(1) +
           U"^ huge ^:  Life in the United States is^ huge ^today, e.g. now. " + E(2) + kHuge + E(3),
       1},
      {"states is not found inside the joined phrase", U" Both united states agreed on it. ", U"", 0},
      {"I believe gets its own line only", U" Here I believe that it works. ",
       E(2) + P + E(2) + U" Here I believe that it works. " + E(2) + U"Issue 1: " + E(1) +
           U"^ I believe ^:  Here^ I believe ^that it works. " + E(2) + kIBelieve + E(3),
       1},
      {"proving is explained under prove", U" We are proving the point here. ",
       E(2) + P + E(2) + U" We are proving the point here. " + E(2) + U"Issue 1: " + E(1) +
           U"^ proving ^:  We are^ proving ^the point here. " + E(2) + kProve + E(3),
       1},
      {"mentioned has no teaching line", U" She mentioned it once before. ",
       E(2) + P + E(2) + U" She mentioned it once before. " + E(2) + U"Issue 1: " + E(1) +
           U"^ mentioned ^:  She^ mentioned ^it once before. " + E(3),
       1},
      {"proper is not explained by the line of properly", U" It was not proper at all. ",
       E(2) + P + E(2) + U" It was not proper at all. " + E(2) + U"Issue 1: " + E(1) +
           U"^ proper ^:  It was not^ proper ^at all. " + E(2) + kProper + E(3),
       1},
      {"a sentence ending in a period shows one", U" It was a huge task.. Next one here. ",
       E(2) + P + E(2) + U" It was a huge task.. Next one here. " + E(2) + U"Issue 1: " + E(1) +
           U"^ huge ^:  It was a^ huge ^task. " + E(2) + kHuge + E(3),
       1},
      {"a word followed by a mark is not found", U" It was huge, and (huge too. ", U"", 0},
      {"an empty prepared text", U" ", U"", 0},
  };
}

// An empty subclass, so these tests share WordChoiceTest's setup under their own fixture name.
class FakeFriendTest : public WordChoiceTest {};

TEST_F(FakeFriendTest, RunStepWritesPageBlockAndRow) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // SetUp runs again for every case, so each case starts from the fixture's state rather than
    // from the previous case's outputs.
    SetUp();
    Window1::workingtext = c.working;
    AsRunStep();
    w->FakeFriend();
    // The page and the block are expected to be the same text: the title, the case output and
    // E(1).
    const Text page = kTitle + c.output + E(1);
    ASSERT_NO_FATAL_FAILURE(ExpectPageAndBlock(!c.output.empty(), page, page));
    // The row always carries the case's count, even when no page is written. The count is 0 for
    // cases with nothing to report.
    EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Fake Friends Issues\t" + fw::Str(c.count) + U"\n");
    EXPECT_EQ(w->currentAlgortihm, U"Fake Friends");
    EXPECT_EQ(Window1::singleMethodOutput, U"");
    EXPECT_FALSE(Window1::singleMethodCalled);
    EXPECT_EQ(Window1::CheckALLsubmenu, U"");
    // The check applies its joins ("due to", "united states", forms of "prove to") only in its own
    // copy, so the prepared text must come back unchanged.
    EXPECT_EQ(Window1::workingtext, c.working);
  }
}

TEST_F(FakeFriendTest, SingleCheckPutsFiveLineEndsBeforeTheBlocks) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    Window1::workingtext = c.working;
    AsSingleCheck(U"Fake Friends");
    w->FakeFriend();
    // A single check prefixes a non-empty output with E(5), as the test name sets out.
    EXPECT_EQ(Window1::singleMethodOutput, c.output.empty() ? Text(U"No issues identified.") : E(5) + c.output);
    ExpectNothingOfARun();
    EXPECT_EQ(Window1::workingtext, c.working);
  }
}

// With Window1::Explanationboolean false, the line looked up for "huge" is left out. The "says"
// line still appears, so it does not depend on the switch.
TEST_F(FakeFriendTest, TeachingLinesOnlyWhileExplanationsAreOn) {
  struct OffCase {
    const char* name;
    Text working;
    Text output;
  };
  const OffCase cases[] = {
      {"looked-up lines are left out", U" The results show a huge effect on growth. ",
       E(2) + P + E(2) + U" The results show a huge effect on growth. " + E(2) + U"Issue 1: " + E(1) +
           U"^ huge ^:  The results show a^ huge ^effect on growth. " + E(3)},
      {"the line of says stays", U" The author says that it works. ",
       E(2) + P + E(2) + U" The author says that it works. " + E(2) + U"Issue 1: " + E(1) +
           U"^ says ^:  The author^ says ^that it works. " + E(2) + kSays + E(3)},
  };
  for (const OffCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Window1::Explanationboolean = false;
    Window1::workingtext = c.working;
    AsRunStep();
    w->FakeFriend();
    ASSERT_EQ(w->results.size(), 1u);
    EXPECT_EQ(w->results[0], kTitle + c.output + E(1));
  }
}

// The ten joins hide the words they join from the search, in the check's
// own copy: the prepared text keeps the writer's words.
TEST_F(FakeFriendTest, AllTenJoinsHideTheirWordsAndLeaveThePreparedText) {
  // The ten joins are "due to" after is, are, was, been and were, then "prove to", "proves to",
  // "proved to" and "proven to", then "united states". With all ten joined, no sentence has a hit.
  const Text working =
      U" It is due to x. They are due to y. It was due to z. It has been due to q. They were due to w. "
      U"It may prove to be so. It proves to be so. It proved to be so. It has proven to be so. "
      U"The united states agreed. ";
  Window1::workingtext = working;
  AsRunStep();
  w->FakeFriend();
  EXPECT_EQ(Window1::workingtext, working);
  // No page is written when nothing is found, but the row with count 0 is still appended.
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Fake Friends Issues\t0\n");
}

// Calling the check twice on one text must give two identical pages and two rows. Its joins in one
// call must not change what the next call reads.
TEST_F(FakeFriendTest, SecondCallGivesTheSameReport) {
  Window1::workingtext = U" The delay is due to rain. The delay came due to rain. ";
  AsRunStep();
  w->FakeFriend();
  w->FakeFriend();
  ASSERT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->results[0], w->results[1]);
  EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Fake Friends Issues\t1\nQuillora: Fake Friends Issues\t1\n");
}

TEST_F(FakeFriendTest, FillsAnEmptyPreparedTextBeforeTheJoins) {
  // The text goes into the input box while the prepared text is empty. The check fills the
  // prepared text from the input, with a blank on each side. "is due to" is then joined, and
  // "huge" alone gives the count of 1.
  w->inputtext->SetText(U"It is due to a huge rain.");
  AsRunStep();
  w->FakeFriend();
  EXPECT_EQ(Window1::workingtext, U" It is due to a huge rain. ");
  EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Fake Friends Issues\t1\n");
}

}  // namespace
