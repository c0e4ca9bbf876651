// Paging through the result pages with Previous and Next.
#include "main_window_fixture.h"

namespace {

using fw::Text;

// One parameterized case: how many pages to build, the resultsIndex to start from, the buttons to
// press in order, and the index and marker text expected afterwards.
struct PagingCase {
  const char* name;
  int pages;
  // May lie outside 0 to pages-1 (7 and -4 below), to check how Next and Previous treat an index
  // that matches no page.
  int64_t start;
  const char* presses;  // 'N' Next, 'P' Previous
  int64_t index;        // resultsIndex afterwards
  // Expected marker text, the one-based page number, then "of", then the page count, with two
  // spaces on each side of "of".
  Text marker;
};

// Combines the main-window fixture, which provides w, with the case list below.
class Paging : public MainWindowTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(Paging, MovesAndWraps) {
  const PagingCase& c = GetParam();
  w->results.clear();
  for (int i = 1; i <= c.pages; ++i) w->results.push_back(U"^Quillora: Page " + fw::Str(i) + U"^\n\n1. finding");
  w->resultsIndex = c.start;
  // Both buttons are enabled first: a disabled button ignores a Push (see
  // DisabledPagingButtonsIgnoreAPress), which would leave the index unchanged.
  w->PreviousBtn->SetEnabled(true);
  w->NextButton->SetEnabled(true);
  // Any character other than 'N' presses Previous.
  for (const char* p = c.presses; *p; ++p) (*p == 'N' ? w->NextButton : w->PreviousBtn)->Push();
  EXPECT_EQ(w->resultsIndex, c.index);
  EXPECT_EQ(w->marker->GetText(), c.marker);
  // Page i is stored at index i-1, so the expected title uses index + 1.
  EXPECT_EQ(w->outputtext->GetText(), U"Quillora: Page " + fw::Str(c.index + 1) + U"\n\n1. finding");
}

// Each case's name becomes its test name, so names must be unique and valid test identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paging,
    ::testing::Values(PagingCase{"NextFromTheLastWraps", 3, 2, "N", 0, U"1  of  3"},
                      PagingCase{"NextMovesOn", 3, 0, "N", 1, U"2  of  3"},
                      PagingCase{"PreviousFromTheFirstWraps", 3, 0, "P", 2, U"3  of  3"},
                      PagingCase{"PreviousTwice", 3, 0, "PP", 1, U"2  of  3"},
                      PagingCase{"TwoPagesNextFromFirst", 2, 0, "N", 1, U"2  of  2"},
                      PagingCase{"TwoPagesPreviousFromFirst", 2, 0, "P", 1, U"2  of  2"},
                      PagingCase{"TwoPagesNextFromSecond", 2, 1, "N", 0, U"1  of  2"},
                      PagingCase{"TwoPagesPreviousFromSecond", 2, 1, "P", 0, U"1  of  2"},
                      PagingCase{"OnePageNext", 1, 0, "N", 0, U"1  of  1"},
                      PagingCase{"OnePagePrevious", 1, 0, "P", 0, U"1  of  1"},
                      PagingCase{"TwelvePages", 12, 1, "N", 2, U"3  of  12"},
                      // An index outside the pages: Next shows the first,
                      // Previous the last.
                      PagingCase{"NextFromBeyondTheEnd", 3, 7, "N", 0, U"1  of  3"},
                      PagingCase{"PreviousFromBeyondTheEnd", 3, 7, "P", 2, U"3  of  3"},
                      PagingCase{"NextFromBelowZero", 3, -4, "N", 0, U"1  of  3"},
                      PagingCase{"PreviousFromBelowZero", 3, -4, "P", 2, U"3  of  3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second page holds the marks "Dr..|" and "n/d/", and the shown text has "Dr." and "n.d." in
// their place. The title "Quillora: Dates" covers offsets 0 to 14 and is bold. Offset 17, the "1"
// after the two line breaks, is not bold.
TEST_F(MainWindowTest, PageIsRenderedWithItsMarksAndTitle) {
  w->results = {U"^Quillora: First^\n\n1. one", U"^Quillora: Dates^\n\n1. Dr..| Smith (n/d/) said so."};
  w->PreviousBtn->SetEnabled(true);
  w->NextButton->SetEnabled(true);
  w->NextButton->Push();
  const Text shown = U"Quillora: Dates\n\n1. Dr. Smith (n.d.) said so.";
  ASSERT_EQ(w->outputtext->GetText(), shown);
  EXPECT_TRUE(w->outputtext->IsBold(0));
  EXPECT_TRUE(w->outputtext->IsBold(14));
  EXPECT_EQ(w->outputtext->ColorAt(0), 0x409BFCu);
  EXPECT_FALSE(w->outputtext->IsBold(17));
  // Laid over the input area and shown.
  EXPECT_TRUE(w->outputtext->Visible());
  EXPECT_FALSE(w->inputtext->Visible());
  EXPECT_EQ(w->outputtext->Top(), w->inputtext->Top());
}

// With no pages, both presses change nothing: the index stays 1, the marker keeps its text, the
// output area keeps its initial text and stays hidden, and no message appears.
TEST_F(MainWindowTest, WithNoPagesPagingDoesNothing) {
  w->PreviousBtn->SetEnabled(true);
  w->NextButton->SetEnabled(true);
  w->marker->SetText(U"2  of  2");
  w->resultsIndex = 1;
  w->NextButton->Push();
  w->PreviousBtn->Push();
  EXPECT_EQ(w->resultsIndex, 1);
  EXPECT_EQ(w->marker->GetText(), U"2  of  2");
  EXPECT_EQ(w->outputtext->GetText(), U"The analysis of your text will appear here.");
  EXPECT_FALSE(w->outputtext->Visible());
  EXPECT_TRUE(fw::testing::Messages().empty());
}

// The third page is appended after the index is set, and Next still reaches it and then wraps to
// "1  of  3". So the page count is taken at each press.
TEST_F(MainWindowTest, PageAddedDuringPagingIsReached) {
  ThreePages();
  w->results.pop_back();
  w->resultsIndex = 1;  // page 2 of 2 shown
  w->results.push_back(U"^Quillora: Third^\n\n1. three");
  w->NextButton->Push();
  EXPECT_EQ(w->marker->GetText(), U"3  of  3");
  w->NextButton->Push();
  EXPECT_EQ(w->marker->GetText(), U"1  of  3");
}

// With both buttons disabled, the press leaves the index at 0 and the marker empty.
TEST_F(MainWindowTest, DisabledPagingButtonsIgnoreAPress) {
  ThreePages();
  w->PreviousBtn->SetEnabled(false);
  w->NextButton->SetEnabled(false);
  w->NextButton->Push();
  EXPECT_EQ(w->resultsIndex, 0);
  EXPECT_EQ(w->marker->GetText(), U"");
}

}  // namespace
