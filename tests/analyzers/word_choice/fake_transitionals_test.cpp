// Fake transitionals: listed words opening a later sentence of a paragraph,
// each quoted with its teaching line; pages, blocks, rows and single checks.
#include <vector>

#include "word_choice_fixture.h"

namespace {

using fw::Text;

const Text kTitle = U"^Quillora: Fake Transitionals^";
// Every flagged paragraph's block opens with this heading, and its trailing blank belongs to the
// expected text, so Block joins the next piece straight on.
const Text kHeading = U"The following paragraph has a possible 'Transitional Sentence Starter' issue. ";
const Text kEntriesHeading = U"'Sentence Starter' issues from the paragraph above. ";

// Teaching lines as they read once the transitional is marked.
const Text kAlsoLine =
    U"^Also^: Not a good transitional to START a sentence, but very good in the middle of a sentence. "
    U"As such, use it in the right place.";
// The connectives share one teaching line: its label stays "And:" whichever connective was hit,
// and only the hit word gets carets inside the list.
const Text kButLine =
    U"And: Words like For, And, Nor, ^But^, Or, Yet, So are connectives. Use them to join sentences, NOT "
    U"to start sentences.";
// Used by LongParagraphCase, where So is hit later in the same paragraph, so the earlier But
// entries show So marked in their teaching line as well.
const Text kButLineAndSo =
    U"And: Words like For, And, Nor, ^But^, Or, Yet, ^So^ are connectives. Use them to join sentences, NOT "
    U"to start sentences.";
const Text kForLine =
    U"And: Words like ^For^, And, Nor, But, Or, Yet, So are connectives. Use them to join sentences, NOT "
    U"to start sentences.";
// So appears twice in this line, as the label and in the list, and both carry carets.
const Text kSoLine =
    U"^So^: Words like For, And, Nor, But, Or, Yet, ^So^ are connectives. Use them to join sentences, NOT "
    U"to start sentences.";

// A flagged paragraph's block (without the line end that joins it on).
Text Block(const Text& paragraph, const Text& entries) {
  // The paragraph is quoted as given, leading blank included. Each Entry already ends in E(4), so
  // the block ends in the last entry's E(4) followed by this E(1).
  return kHeading + E(2) + paragraph + E(2) + kEntriesHeading + E(2) + entries + E(1);
}
// n is written as passed, so a case can expect a gap in the numbering, as the case that skips a
// number does with Entry(2, ...).
Text Entry(int n, const Text& sentence, const Text& line) {
  return fw::Str(n) + U". " + sentence + E(2) + line + E(4);
}

// One table row, checked both as a run step and as a single check; working goes into
// Window1::workingtext before each call.
struct Case {
  const char* name;
  Text working;
  Text output;  // the text below the page title
  // The figure in the QFResultTxt row. It can exceed the entries listed, because a hit without a
  // teaching line is counted but not listed.
  int count;    // frequency count
  // When false, no page or block is expected and the single check expects "No issues identified.",
  // even if output holds text, as in the Thirdly case.
  bool report;  // a page is written
};

// One paragraph of many hits of one word and a last hit of another: every
// word stands between one pair of carets, however often it was hit.
Case LongParagraphCase() {
  // 300 But hits plus one So give a count of 301; every one of the 301 entries must still hold its
  // word between exactly one pair of carets.
  const int hits = 300;
  Text paragraph = U" Opening sentence here. ", entries;
  for (int i = 1; i <= hits; ++i) {
    paragraph += U"But, more is here. ";
    // Entries 1 to 300 all use kButLineAndSo, because the So hit at the end also marks So in every
    // earlier But entry's teaching line.
    entries += Entry(i, U"^But^, more is here. ", kButLineAndSo);
  }
  paragraph += U"So, the end is here. ";
  // The So entry takes the next number, hits + 1 = 301, with So marked twice in kSoLine.
  entries += Entry(hits + 1, U"^So^, the end is here. ", kSoLine);
  return {"many hits in one paragraph mark each word once", paragraph, E(1) + Block(paragraph, entries) + E(3),
          hits + 1, true};
}

std::vector<Case> Cases() {
  // Entry numbers follow the word list's order, not the text's: in the list-order case Also is
  // entry 1 though For comes first. A hit with no teaching line still takes a number, so the For
  // entry there is 2. Texts with no hit give E(1) alone.
  return {
      {"a listed word with its comma after the first sentence",
       U" First sentence here. Also, this is second. Third one is here. ",
       E(1) + Block(U" First sentence here. Also, this is second. Third one is here. ",
                    Entry(1, U"^Also^, this is second. ", kAlsoLine)) +
           E(3),
       1, true},
      {"opening the first sentence is never reported", U" Also, the first one. Second sentence here. ",
       E(1), 0, false},
      {"followed by a blank alone is no hit", U" First sentence here. Also this is second. Third one. ", E(1),
       0, false},
      {"a comma that ends the paragraph is no hit", U" First sentence here. Also,", E(1), 0, false},
      {"two sentences that end with a period are examined", U" First sentence here. But, second is here. ",
       E(1) + Block(U" First sentence here. But, second is here. ",
                    Entry(1, U"^But^, second is here. ", kButLine)) +
           E(3),
       1, true},
      {"without a later sentence end the rest of the paragraph is quoted",
       U" First sentence here. But, no final period",
       E(1) + Block(U" First sentence here. But, no final period",
                    Entry(1, U"^But^, no final period", kButLine)),
       1, true},
      {"unexamined list: each empty element is one more line end",
       U" Intro sentence here. So, it goes on\n\nNo hit here. Plain text. ",
       E(1) + Block(U" Intro sentence here. So, it goes on", Entry(1, U"^So^, it goes on", kSoLine)) + E(2), 1,
       true},
      {"a hit without a teaching line is counted and its number skipped",
       U" Start of text here. For, that is one. Coupled with, more here. Last one comes. ",
       E(1) + Block(U" Start of text here. For, that is one. Coupled with, more here. Last one comes. ",
                    Entry(2, U"^For^, that is one. ", kForLine)) +
           E(3),
       2, true},
      {"only hits without a teaching line: a row but no page",
       U" Start of text here. Thirdly, we go on. End of this text. ",
       E(1) + U" Start of text here. Thirdly, we go on. End of this text. " + E(3), 1, false},
      {"a word hit again is not marked again in earlier entries",
       U" Opening sentence here. But, first one is here. But, second one too. ",
       E(1) + Block(U" Opening sentence here. But, first one is here. But, second one too. ",
                    Entry(1, U"^But^, first one is here. ", kButLine) +
                        Entry(2, U"^But^, second one too. ", kButLine)) +
           E(3),
       2, true},
      {"short sentences are dropped; an unflagged paragraph stays plain",
       U" Hi. So, this one is long. \n\nSecond para here. Also, yes indeed here. ",
       E(1) + U"So, this one is long. " + E(3) +
           Block(U"Second para here. Also, yes indeed here. ", Entry(1, U"^Also^, yes indeed here. ", kAlsoLine)) +
           E(3),
       1, true},
      {"a sentence ending in two periods is quoted with one",
       U" Opening sentence here. Also, it ends twice.. Final sentence is here. ",
       E(1) + Block(U" Opening sentence here. Also, it ends twice. Final sentence is here. ",
                    Entry(1, U"^Also^, it ends twice. ", kAlsoLine)) +
           E(3),
       1, true},
      {"entry numbers run on across paragraphs",
       U" Opening sentence here. But, first one is here. \n\nNext paragraph here. Also, the last one here. ",
       E(1) +
           Block(U" Opening sentence here. But, first one is here. ",
                 Entry(1, U"^But^, first one is here. ", kButLine)) +
           E(3) +
           Block(U"Next paragraph here. Also, the last one here. ",
                 Entry(2, U"^Also^, the last one here. ", kAlsoLine)) +
           E(3),
       2, true},
      {"the writer's letters and the protected periods stay",
       U" See e.g..| this case here. also, more words here. ",
       E(1) + Block(U" See e.g..| this case here. also, more words here. ",
                    Entry(1, U"^also^, more words here. ", kAlsoLine)) +
           E(3),
       1, true},
      {"list order, not text order",
       U" Opening sentence here. For, one is here. Also, two is here. ",
       E(1) + Block(U" Opening sentence here. For, one is here. Also, two is here. ",
                    Entry(1, U"^Also^, two is here. ", kAlsoLine) + Entry(2, U"^For^, one is here. ", kForLine)) +
           E(3),
       2, true},
      {"a later word inside an earlier mark stays as it is",
       U" Opening sentence here. Also, two is here. So, three is here. ",
       E(1) + Block(U" Opening sentence here. Also, two is here. So, three is here. ",
                    Entry(1, U"^Also^, two is here. ", kAlsoLine) + Entry(2, U"^So^, three is here. ", kSoLine)) +
           E(3),
       2, true},
      {"a later word is marked in earlier entries, but not inside a longer word",
       U" Opening sentence here. Also, so it goes on. So, also here now. ",
       E(1) + Block(U" Opening sentence here. Also, so it goes on. So, also here now. ",
                    Entry(1, U"^Also^, ^so^ it goes on. ", kAlsoLine) +
                        Entry(2, U"^So^, also here now. ", kSoLine)) +
           E(3),
       2, true},
      {"only whole words are marked, in the writer's letters",
       U" Opening sentence here. so, the person had a disorder so bad. Last one here. ",
       E(1) + Block(U" Opening sentence here. so, the person had a disorder so bad. Last one here. ",
                    Entry(1, U"^so^, the person had a disorder ^so^ bad. ", kSoLine)) +
           E(3),
       1, true},
      {"a digit next to the word makes it part of a longer word",
       U" Opening sentence here. So, codes 2so and so2 differ. Last one here. ",
       E(1) + Block(U" Opening sentence here. So, codes 2so and so2 differ. Last one here. ",
                    Entry(1, U"^So^, codes 2so and so2 differ. ", kSoLine)) +
           E(3),
       1, true},
      LongParagraphCase(),
      {"an empty list entry never counts as a hit", U" First one here. , odd start here. Last one. ", E(1), 0,
       false},
      {"an empty prepared text gives nothing but the row", U" ", E(1), 0, false},
  };
}

// Adds nothing; WordChoiceTest's SetUp clears the input area and loads the basic fixture lists.
class FakeTransitionalsTest : public WordChoiceTest {};

TEST_F(FakeTransitionalsTest, RunStepWritesPageBlockAndRow) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Called again by hand because every case shares one test body, so each case starts from a
    // fresh state with the basic lists.
    SetUp();
    Window1::workingtext = c.working;
    // Set before the call: in this mode the analyzer writes a page, a block and a row, while under
    // AsSingleCheck it fills only the single output.
    AsRunStep();
    w->FakeTransitionals();
    // The page is the title, E(2), then the case's output; the block expected next is the same
    // page followed by E(2).
    const Text page = kTitle + E(2) + c.output;
    // A fatal failure in the helper returns from the whole test, so the remaining cases are not
    // run.
    ASSERT_NO_FATAL_FAILURE(ExpectPageAndBlock(c.report, page, page + E(2)));
    // The row is tab-separated and ends in a line end. It is written even when the count is 0.
    EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Fake Transitionals\t" + fw::Str(c.count) + U"\n");
    EXPECT_EQ(w->currentAlgortihm, U"Fake Transitionals");
    EXPECT_EQ(Window1::singleMethodOutput, U"");
    EXPECT_FALSE(Window1::singleMethodCalled);
    EXPECT_EQ(Window1::CheckALLsubmenu, U"");
    EXPECT_EQ(Window1::workingtext, c.working);  // read only
  }
}

// The same table again: only the text below the title is stored, or the fixed message whenever the
// case reports no page.
TEST_F(FakeTransitionalsTest, SingleCheckStoresTheTextBelowTheTitle) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    Window1::workingtext = c.working;
    AsSingleCheck(U"Fake Transitionals");
    w->FakeTransitionals();
    // For the Thirdly case, output holds text but report is false, so the expected output is the
    // fixed message.
    ExpectOnlySingleOutput(c.report ? c.output : Text(U"No issues identified."));
  }
}

// No loop here, so the fixture's single SetUp is all the preparation, and the earlier output is
// seeded by hand below.
TEST_F(FakeTransitionalsTest, RunStepAppendsAfterEarlierOutput) {
  w->results = {U"earlier page"};
  Window1::ProcessEverythingTextResult = U"earlier block";
  Window1::QFResultTxt = U"earlier row\n";
  Window1::workingtext = U" First sentence here. But, second is here. ";
  AsRunStep();
  w->FakeTransitionals();
  // The earlier page stays first and exactly one new page follows it.
  ASSERT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->results[0], U"earlier page");
  // The same page as the table's case of two sentences ending in a period: E(3) here equals E(2)
  // plus that case's leading E(1).
  const Text page = kTitle + E(3) +
                    Block(U" First sentence here. But, second is here. ",
                          Entry(1, U"^But^, second is here. ", kButLine)) +
                    E(3);
  EXPECT_EQ(w->results[1], page);
  // The block is added after the earlier text, with E(2) on the end.
  EXPECT_EQ(Window1::ProcessEverythingTextResult, U"earlier block" + page + E(2));
  // The new row is appended after the earlier one; the earlier one is not replaced.
  EXPECT_EQ(Window1::QFResultTxt, U"earlier row\nQuillora: Fake Transitionals\t1\n");
}

TEST_F(FakeTransitionalsTest, MissingOrBrokenListFindsNothing) {
  struct ListCase {
    const char* name;
    std::string folder;
  };
  const ListCase lists[] = {
      {"no such folder", "no-such-folder"},
      {"folder without the file", "."},
      {"an entry holding a line end is never found", "lineend"},
  };
  // With the basic lists this text gives one But hit, so any empty result below comes from the
  // list alone.
  const Text working = U" First sentence here. But, second is here. Third one is here. ";
  for (const ListCase& l : lists) {
    SCOPED_TRACE(l.name);
    SetUp();
    // Replaces the basic lists that SetUp loaded.
    UseLists(l.folder);
    Window1::workingtext = working;
    AsRunStep();
    w->FakeTransitionals();
    // Nothing is listed, yet the row below is still written with a count of 0.
    EXPECT_TRUE(w->results.empty());
    EXPECT_EQ(Window1::ProcessEverythingTextResult, U"");
    EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Fake Transitionals\t0\n");

    // No SetUp in between, so this reuses the list folder chosen above and checks only the single
    // output.
    AsSingleCheck(U"Fake Transitionals");
    w->FakeTransitionals();
    EXPECT_EQ(Window1::singleMethodOutput, U"No issues identified.");
  }
}

// The test fills the input area and never sets workingtext; a non-empty workingtext afterwards and
// a count of 1 show the analyzer prepared it from the input.
TEST_F(FakeTransitionalsTest, FillsAnEmptyPreparedText) {
  w->inputtext->SetText(U"First sentence here. Also, this is second. Third one is here.");
  AsRunStep();
  w->FakeTransitionals();
  EXPECT_NE(Window1::workingtext, U"");
  EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Fake Transitionals\t1\n");
}

// First the format of every installed entry is checked, then each entry is run as a hit on its
// own.
TEST_F(FakeTransitionalsTest, InstalledListEntriesEachFindATeachingLine) {
  UseInstalledLists();
  const Text list = wordlists::FakeTransitionals();
  ASSERT_NE(list, U"");
  const std::vector<Text> entries = fw::Split(list, U",");
  for (const Text& t : entries) {
    SCOPED_TRACE(fw::ToUtf8(t));
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(fw::Trim(t), t);
    // The lineend fixture shows that an entry holding a line end is never found, so one of these
    // in the installed list would go undetected.
    for (char32_t c : t) EXPECT_TRUE(c != U'\n' && c != U'\r' && c != U'\t');
  }
  for (const Text& t : entries) {
    SCOPED_TRACE(fw::ToUtf8(t));
    SetUp();
    UseInstalledLists();
    // The entry opens the second sentence, followed by a comma, the form the table counts as a
    // hit.
    Window1::workingtext = U" Opening sentence here. " + t + U", then the rest follows. ";
    AsRunStep();
    w->FakeTransitionals();
    // Exactly one hit, and it has an entry: a teaching line explains it.
    EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Fake Transitionals\t1\n");
    ASSERT_EQ(w->results.size(), 1u);
    // An entry numbered 1 appears only if this word has a teaching line; a word without one would
    // be counted but listed under no number.
    EXPECT_NE(fw::InStrB(w->results[0], U"1. ^" + t + U"^, then"), 0);
  }
}

}  // namespace
