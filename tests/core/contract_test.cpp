// The analyzer contract, driven through a small analyzer written the way the
// real ones are: prologue, text model, findings, tail.
#include "core_fixture.h"

namespace {

using fw::Text;

// Lists every sentence holding the word "very".
void VeryCheck(Window1& w, bool lastOfGroup) {
  // The run steps leave this name in currentAlgortihm, while a single check leaves it empty once
  // its findings are reported.
  w.SetDisplayName(U"Very Words");
  // Prepares the input only while workingtext is empty, so a second step or a single check keeps
  // working on the text an earlier step prepared.
  w.FillWorkingText();

  Text found;
  int64_t count = 0;
  // Paragraphs splits at each line end, so the blank line between paragraphs comes back as an
  // empty paragraph that yields no piece.
  for (const Text& paragraph : textmodel::Paragraphs(Window1::workingtext)) {
    for (const Text& piece : textmodel::Pieces(paragraph)) {
      // Needs more than five characters: this drops the empty piece after a final ". " and short
      // fragments.
      if (!textmodel::LongEnough(piece)) continue;
      // Strips one period so that the entry below ends in exactly one, whatever the piece held.
      const Text sentence = textmodel::WithoutFinalPeriod(piece);
      for (const Text& word : textmodel::Words(sentence)) {
        // "VERY" in kInput matches too, and the empty words that doubled blanks give never do.
        if (fw::Eq(word, U"very")) {
          ++count;
          found += fw::Str(count) + U". " + fw::Trim(sentence) + U"." + fw::EndOfLine;
          // One entry per sentence, even when "very" appears in it twice.
          break;
        }
      }
    }
  }
  // Done once on the whole list: the prepared "Dr..|" turns back to "Dr.", as kFindings shows.
  found = textmodel::UndoProtected(found);

  // The carets mark the title; the output area shows pages with them removed.
  const Text title = U"^Quillora: Very Words^";
  Window1::Findings f;
  // With nothing found a run step adds only the frequency row, with a count of 0.
  f.found = !found.empty();
  f.page = title + fw::EndOfLine + found;
  // The block that is appended to ProcessEverythingTextResult is the page plus two line ends.
  f.block = f.page + fw::EndOfLine + fw::EndOfLine;
  f.rows = textmodel::FrequencyRow(U"Quillora: Very Words", count);
  // A single check with an empty list reports "No issues identified." instead.
  f.single = found;
  // True sets CheckALLsubmenu to "Last Algorithm"; false leaves it as it was.
  f.lastOfGroup = lastOfGroup;
  w.ReportFindings(f);
}

const Text kInput = U"It is VERY hot. Dr. Smith is very tall.\nNo issue here.";
// Preparing adds a blank at each end, marks the period of "Dr." with "..|" and widens the line end
// to a blank line with a blank on each side.
const Text kPrepared = U" It is VERY hot. Dr..| Smith is very tall. \n\nNo issue here. ";
const Text kFindings = U"1. It is VERY hot.\n2. Dr. Smith is very tall.\n";
const Text kPage = U"^Quillora: Very Words^\n" + kFindings;

// The new page is appended after the earlier one, and resultsIndex stays on page 0.
TEST_F(CoreTest, RunStepWithFindingsAppendsPageBlockAndRow) {
  w->inputtext->SetText(kInput);
  w->results = {U"earlier page"};
  Window1::ProcessEverythingTextResult = U"earlier block";
  Window1::QFResultTxt = U"Earlier\t0\n";

  VeryCheck(*w, false);

  EXPECT_EQ(Window1::workingtext, kPrepared);
  ASSERT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->results[0], U"earlier page");
  EXPECT_EQ(w->results[1], kPage);
  EXPECT_EQ(Window1::ProcessEverythingTextResult, U"earlier block" + kPage + U"\n\n");
  EXPECT_EQ(Window1::QFResultTxt, U"Earlier\t0\nQuillora: Very Words\t2\n");
  EXPECT_EQ(w->currentAlgortihm, U"Very Words");
  EXPECT_EQ(Window1::singleMethodOutput, U"");
  EXPECT_EQ(Window1::CheckALLsubmenu, U"");
  EXPECT_FALSE(Window1::singleMethodCalled);
  EXPECT_EQ(w->resultsIndex, 0);
}

// The preset workingtext is not prepared again, and the empty input area is never read.
TEST_F(CoreTest, RunStepWithoutFindingsWritesOnlyRowWithZero) {
  Window1::workingtext = U" Nothing to see here. ";
  Window1::QFResultTxt = U"Earlier\t3\n";

  VeryCheck(*w, true);

  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(Window1::ProcessEverythingTextResult, U"");
  EXPECT_EQ(Window1::QFResultTxt, U"Earlier\t3\nQuillora: Very Words\t0\n");
  EXPECT_EQ(w->currentAlgortihm, U"Very Words");
  EXPECT_EQ(Window1::CheckALLsubmenu, U"Last Algorithm");
  EXPECT_FALSE(Window1::singleMethodCalled);
}

// Both pages equal kPage because the second step reuses kPrepared and ignores the new input.
TEST_F(CoreTest, RunOfTwoStepsKeepsRunOrder) {
  w->inputtext->SetText(kInput);
  VeryCheck(*w, false);
  // The second step works on the text the first prepared.
  w->inputtext->SetText(U"Something else entirely, very much so.");
  VeryCheck(*w, true);

  EXPECT_EQ(Window1::workingtext, kPrepared);
  ASSERT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->results[0], kPage);
  EXPECT_EQ(w->results[1], kPage);
  EXPECT_EQ(Window1::ProcessEverythingTextResult, kPage + U"\n\n" + kPage + U"\n\n");
  EXPECT_EQ(Window1::QFResultTxt, U"Quillora: Very Words\t2\nQuillora: Very Words\t2\n");
  EXPECT_EQ(Window1::CheckALLsubmenu, U"Last Algorithm");
}

// A single check touches no page, block or row, and it clears both the name and the flag it was
// called with.
TEST_F(CoreTest, SingleCheckLeavesFindingsAndNothingElse) {
  w->inputtext->SetText(kInput);
  w->currentAlgortihm = U"Very Words";
  Window1::singleMethodCalled = true;
  Window1::QFResultTxt = U"Earlier\t1\n";

  VeryCheck(*w, true);

  EXPECT_EQ(Window1::singleMethodOutput, kFindings);
  EXPECT_EQ(w->currentAlgortihm, U"");
  EXPECT_FALSE(Window1::singleMethodCalled);
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(Window1::ProcessEverythingTextResult, U"");
  EXPECT_EQ(Window1::QFResultTxt, U"Earlier\t1\n");
  EXPECT_EQ(Window1::CheckALLsubmenu, U"Last Algorithm");
  EXPECT_EQ(Window1::workingtext, kPrepared);
}

// lastOfGroup is false here, so CheckALLsubmenu stays empty.
TEST_F(CoreTest, SingleCheckWithoutFindingsGivesNoIssueText) {
  w->inputtext->SetText(U"");
  Window1::singleMethodCalled = true;

  VeryCheck(*w, false);

  // An empty input prepares to one blank, which is not prepared again.
  EXPECT_EQ(Window1::workingtext, U" ");
  EXPECT_EQ(Window1::singleMethodOutput, U"No issues identified.");
  EXPECT_EQ(w->currentAlgortihm, U"");
  EXPECT_FALSE(Window1::singleMethodCalled);
  EXPECT_EQ(Window1::CheckALLsubmenu, U"");
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(Window1::QFResultTxt, U"");
}

TEST_F(CoreTest, SingleCheckWorksOnLastRunsText) {
  w->inputtext->SetText(U"A very different input text.");
  Window1::workingtext = U" Rewritten by a very early step. ";
  Window1::singleMethodCalled = true;

  VeryCheck(*w, false);

  EXPECT_EQ(Window1::singleMethodOutput, U"1. Rewritten by a very early step.\n");
  EXPECT_EQ(Window1::workingtext, U" Rewritten by a very early step. ");
}

TEST(SharedState, StartUpValues) {
  // What a review built by an earlier test leaves behind.
  Window1::CloseReview = [] {};
  Window1::ResetSharedState();
  EXPECT_EQ(Window1::workingtext, U"");
  EXPECT_EQ(Window1::singleMethodOutput, U"");
  EXPECT_EQ(Window1::CheckALLsubmenu, U"");
  EXPECT_EQ(Window1::ProcessEverythingTextResult, U"");
  EXPECT_EQ(Window1::QFResultTxt, U"");
  EXPECT_EQ(Window1::customNoSent, 3);
  EXPECT_TRUE(Window1::Explanationboolean);
  EXPECT_FALSE(Window1::singleMethodCalled);
  EXPECT_FALSE(Window1::singlePageProcessEB);
  EXPECT_FALSE(Window1::FrequencyBool);
  EXPECT_FALSE(Window1::CloseReview);
}

TEST(TextModel, Helpers) {
  EXPECT_EQ(textmodel::Paragraphs(U" One. \n\nTwo. "),
            (std::vector<Text>{U" One. ", U"", U"Two. "}));
  // Splitting at ". " leaves an empty last piece after a final period.
  EXPECT_EQ(textmodel::Pieces(U"One. Two. "), (std::vector<Text>{U"One", U"Two", U""}));
  // Splitting at one blank turns a doubled blank into an empty word.
  EXPECT_EQ(textmodel::Words(U"a  b"), (std::vector<Text>{U"a", U"", U"b"}));
  EXPECT_FALSE(textmodel::LongEnough(U"12345"));
  EXPECT_TRUE(textmodel::LongEnough(U"123456"));
  EXPECT_EQ(textmodel::WithoutFinalPeriod(U"End."), U"End");
  // Only one period is stripped.
  EXPECT_EQ(textmodel::WithoutFinalPeriod(U"End.."), U"End.");
  EXPECT_EQ(textmodel::WithoutFinalPeriod(U""), U"");
  EXPECT_EQ(textmodel::UndoProtected(U"Dr..| Who e.g..| x"), U"Dr. Who e.g. x");
  EXPECT_EQ(textmodel::FrequencyRow(U"Quillora: Sentence Length", 12),
            U"Quillora: Sentence Length\t12\n");
}

// The two counts differ where blanks are not alone between words: the word
// count shown to the writer counts words, the gates' count counts the
// elements of the text split at one blank.
TEST(TextModel, WordCountAndBlankSplitCount) {
  // For example, " " splits into two empty elements, which gives 0 words but a blank-split count
  // of 2.
  const struct {
    const char* name;
    Text text;
    int64_t words;
    int64_t blankSplit;
  } kCases[] = {
      {"empty", U"", 0, 0},
      {"one blank", U" ", 0, 2},
      {"one word", U"word", 1, 1},
      {"leading blank, as the prepared text has", U" one two", 2, 3},
      {"doubled blank", U"one  two", 2, 3},
      {"trailing blank", U"one two ", 2, 3},
      {"tab between", U"one\ttwo", 2, 1},
      {"line end between", U"one\ntwo", 2, 1},
      {"carriage return and line end", U"one\r\ntwo three", 3, 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(textmodel::WordCount(c.text), c.words);
    EXPECT_EQ(textmodel::BlankSplitCount(c.text), c.blankSplit);
    // The gates' count is the number of elements Words gives.
    EXPECT_EQ(textmodel::BlankSplitCount(c.text), static_cast<int64_t>(textmodel::Words(c.text).size()));
  }
}

}  // namespace
