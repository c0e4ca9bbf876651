// Inclusive terms: every sentence that holds a listed term, under its
// paragraph; pages, blocks, rows, single checks and the installed list.
#include <vector>

#include "word_choice_fixture.h"

namespace {

using fw::Text;

// The row in QFResultTxt carries the same words without the carets.
const Text kTitle = U"^Quillora: Inclusive Terms^";
// P heads every paragraph block, and W precedes the lower-case term under each numbered sentence.
const Text P = U"The Paragraph";
const Text W = U"The word found in this sentence: ";
// Appears only in the single-check output, after the blocks.
const Text kClosing = U"Please check the Explanations tab for alternative word choices.";

// The fixture list is "chairman,man,,mankind": a longer term before a
// shorter one inside it, the shorter before a longer one, an empty entry.
struct Case {
  const char* name;
  Text working;
  // An empty output means no page, no block, and "No issues identified." in a single check.
  Text output;  // the text below the page title; empty: nothing to report
  int count;
};

// In the chairman case, chairman is marked first and man is then found inside that mark, giving
// ^chair^man^^ and a count of 2. A sentence keeping the paragraph's leading blank shows two blanks
// after its number, and numbering restarts in every paragraph.
std::vector<Case> Cases() {
  return {
      {"a longer term first: the shorter one is found inside its mark", U" The chairman spoke. ",
       E(2) + P + E(2) + U" The chairman spoke. " + E(4) + U"1.  The ^chairman^ spoke. " + E(2) + W +
           U"chairman" + E(4) + U"2.  The ^chair^man^^ spoke. " + E(2) + W + U"man" + E(3),
       2},
      {"a shorter term first splits the longer one", U" All of mankind agrees. ",
       E(2) + P + E(2) + U" All of mankind agrees. " + E(4) + U"1.  All of ^man^kind agrees. " + E(2) + W +
           U"man" + E(3),
       1},
      {"inside longer words; a heading without a sentence end is not reported",
       U" Human rights\n\nA human being. The manager came. \n\nNothing else here. ",
       E(2) + P + E(2) + U"A human being. The manager came. " + E(4) + U"1. A hu^man^ being. " + E(2) + W +
           U"man" + E(4) + U"2. The ^man^ager came. " + E(2) + W + U"man" + E(3),
       2},
      {"the writer's letters stay; a paragraph with its term only in a short piece gets an empty block",
       U" Our Chairman spoke well. \n\nA man. It went on well. ",
       E(2) + P + E(2) + U" Our Chairman spoke well. " + E(4) + U"1.  Our ^Chairman^ spoke well. " + E(2) + W +
           U"chairman" + E(4) + U"2.  Our ^Chair^man^^ spoke well. " + E(2) + W + U"man" + E(4) + P + E(2) +
           U"A man. It went on well. " + E(4),
       2},
      {"numbers start again in every paragraph", U" The man left. \n\nThe man stayed. ",
       E(2) + P + E(2) + U" The man left. " + E(4) + U"1.  The ^man^ left. " + E(2) + W + U"man" + E(4) + P +
           E(2) + U"The man stayed. " + E(4) + U"1. The ^man^ stayed. " + E(2) + W + U"man" + E(3),
       2},
      {"a sentence ending in a period shows one", U" The mankind is old.. Next one. ",
       E(2) + P + E(2) + U" The mankind is old.. Next one. " + E(4) + U"1.  The ^man^kind is old. " + E(2) + W +
           U"man" + E(3),
       1},
      {"protected periods read back", U" See e.g..| the chairman now. ",
       E(2) + P + E(2) + U" See e.g. the chairman now. " + E(4) + U"1.  See e.g. the ^chairman^ now. " + E(2) +
           W + U"chairman" + E(4) + U"2.  See e.g. the ^chair^man^^ now. " + E(2) + W + U"man" + E(3),
       2},
      {"a one-sentence paragraph without its period is not examined", U" The chairman spoke", U"", 0},
      {"no term: the empty entry finds nothing", U" Nothing to see here. Or here. ", U"", 0},
      {"an empty prepared text", U" ", U"", 0},
  };
}

// Adds nothing to WordChoiceTest.
class InclusiveTermsTest : public WordChoiceTest {};

TEST_F(InclusiveTermsTest, RunStepWritesPageBlockAndRow) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    Window1::workingtext = c.working;
    AsRunStep();
    w->InclusiveTerms();
    ASSERT_NO_FATAL_FAILURE(
        ExpectPageAndBlock(!c.output.empty(), kTitle + c.output + E(2), kTitle + c.output + E(1)));
    EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Inclusive Terms\t" + fw::Str(c.count) + U"\n");
    EXPECT_EQ(w->currentAlgortihm, U"Inclusive Terms");
    EXPECT_EQ(Window1::singleMethodOutput, U"");
    EXPECT_FALSE(Window1::singleMethodCalled);
    EXPECT_EQ(Window1::CheckALLsubmenu, U"");
    EXPECT_EQ(Window1::workingtext, c.working);  // read only
  }
}

TEST_F(InclusiveTermsTest, SingleCheckFramesTheBlocksWithTheClosingLine) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    Window1::workingtext = c.working;
    AsSingleCheck(U"Inclusive Terms");
    w->InclusiveTerms();
    EXPECT_EQ(Window1::singleMethodOutput,
              c.output.empty() ? Text(U"No issues identified.") : E(5) + c.output + E(5) + kClosing);
    ExpectNothingOfARun();
  }
}

TEST_F(InclusiveTermsTest, MissingOrBrokenListFindsNothing) {
  struct ListCase {
    const char* name;
    std::string folder;
    int count;
  };
  const ListCase lists[] = {
      {"no such folder", "no-such-folder", 0},
      {"folder without the file", ".", 0},
      // "chairman,man\n": the last term holds a line end and is never found.
      {"a term holding a line end is never found", "lineend", 1},
  };
  for (const ListCase& l : lists) {
    SCOPED_TRACE(l.name);
    SetUp();
    UseLists(l.folder);
    Window1::workingtext = U" The chairman spoke. ";
    AsRunStep();
    w->InclusiveTerms();
    // A page is expected only when the list still gives a hit.
    EXPECT_EQ(w->results.size(), l.count > 0 ? 1u : 0u);
    EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Inclusive Terms\t" + fw::Str(l.count) + U"\n");
  }
  // The single check is run only against the missing folder.
  SetUp();
  UseLists("no-such-folder");
  Window1::workingtext = U" The chairman spoke. ";
  AsSingleCheck(U"Inclusive Terms");
  w->InclusiveTerms();
  EXPECT_EQ(Window1::singleMethodOutput, U"No issues identified.");
}

TEST_F(InclusiveTermsTest, FillsAnEmptyPreparedText) {
  w->inputtext->SetText(U"The chairman spoke.");
  AsRunStep();
  w->InclusiveTerms();
  EXPECT_NE(Window1::workingtext, U"");
  // The count is 2 because man is found again inside the chairman mark.
  EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Inclusive Terms\t2\n");
}

TEST_F(InclusiveTermsTest, InstalledListHasTheRequiredFormatAndEveryTermIsFound) {
  UseInstalledLists();
  const Text list = wordlists::inclusiveTxt();
  ASSERT_NE(list, U"");
  const std::vector<Text> terms = fw::Split(list, U",");
  // No installed term may contain any of these phrases.
  const Text joined[] = {U"due to", U"prove to be", U"proves to be", U"proved to be", U"proven to be",
                         U"united states"};
  for (const Text& t : terms) {
    SCOPED_TRACE(fw::ToUtf8(t));
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(fw::Trim(t), t);
    // Terms are lower case: the entry writes the term this way even when the writer's text has
    // capitals, as the Chairman case shows.
    EXPECT_EQ(fw::Lower(t), t);
    for (char32_t c : t) EXPECT_TRUE(c != U'\n' && c != U'\r' && c != U'\t' && c != U'\'');
    for (const Text& other : terms)
      if (&other != &t) EXPECT_EQ(fw::InStr(t, other), 0) << fw::ToUtf8(other);
    for (const Text& j : joined) EXPECT_EQ(fw::InStr(t, j), 0);
  }
  for (const Text& t : terms) {
    SCOPED_TRACE(fw::ToUtf8(t));
    SetUp();
    UseInstalledLists();
    Window1::workingtext = U" We read about " + t + U" in class. ";
    AsRunStep();
    w->InclusiveTerms();
    EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Inclusive Terms\t1\n");
    ASSERT_EQ(w->results.size(), 1u);
    // Two blanks follow "1." because the quoted sentence keeps the text's leading blank.
    EXPECT_NE(fw::InStrB(w->results[0], U"1.  We read about ^" + t + U"^ in class. "), 0);
  }
}

}  // namespace
