/*
 * Tests the Numbers Issue check against a table of UsageCase rows. A sentence is listed when a
 * digit stands alone between blanks, other than at the sentence's start, in a paragraph of more
 * than one sentence. NumbersLayout gives the wrappers of the page, block and single forms, and
 * Check runs each row with it.
 */
#include "usage_test_util.h"

namespace {

UsageLayout NumbersLayout() {
  const Text e = fw::EndOfLine;
  UsageLayout l;
  l.displayName = U"Numbers Issue";
  l.rowLabel = U"Quillora: Numbers Issues";
  // The page ends the findings with three line ends and the block with four. The single output
  // opens with a fixed note and two line ends and closes with one.
  l.page = [e](const Text& f) { return U"^Quillora: Numbers Issues^" + e + f + e + e + e; };
  l.block = [e](const Text& f) { return U"^Quillora: Numbers Issues^" + e + f + e + e + e + e; };
  l.single = [e](const Text& f) {
    return U"The following sentences may contain a number/figure issue. See the explanations menu "
           U"for further information." +
           e + e + f + e;
  };
  return l;
}

}  // namespace

using NumbersIssueTest = UsageTest;

TEST_F(NumbersIssueTest, TableOfCases) {
  const Text e = fw::EndOfLine;
  const Text p = e + e;
  // Each entry is a line end, the number and the sentence with a period and a blank. "1.  5
  // people" shows the text's leading blank kept.
  const std::vector<UsageCase> cases = {
      {"no lone digit: nothing reported", U" No digits here. At all. ", false, U"", 0},
      {"a lone digit between blanks is listed with a blank after its period",
       U" Intro here. We saw 5 cases. End here. ", true, e + U"1. We saw 5 cases. ", 1},
      {"digits that are not alone between blanks are no hits",
       U" Intro. We saw 10 cases, 5% more, (5 of them, 5, and 5. End. ", false, U"", 0},
      {"two lone digits in one sentence list it once",
       U" Intro. Between 2 and 3 times 2 more. End. ", true,
       e + U"1. Between 2 and 3 times 2 more. ", 1},
      {"numbers run on across paragraphs; paragraphs without digits are passed over",
       U" Intro. We had 0 wins. End. " + p + U"No digit. At all. " + p + U"More. Got 7 of them. ",
       true, e + U"1. We had 0 wins. " + e + U"2. Got 7 of them. ", 2},
      {"a one-sentence paragraph with a digit lists nothing: nothing reported",
       U" We saw 5 cases. ", false, U"", 0},
      {"a digit that opens a sentence is not listed: nothing reported",
       U" Data came in. 5 cases were lost. Then more. ", false, U"", 0},
      {"the leading blank of the text makes the first digit lone",
       U" 5 people came. They left. ", true, e + U"1.  5 people came. ", 1},
      {"a doubled final period is quoted once",
       U" Intro. We had 3 cats.. End. ", true, e + U"1. We had 3 cats. ", 1},
      {"marks of the prepared text stay in the quotes",
       U" Intro. See e.g..| 4 items. End. ", true, e + U"1. See e.g..| 4 items. ", 1},
  };
  // Each row runs through Check with a fresh layout.
  for (const auto& c : cases) Check(&Window1::NumbersIssue, NumbersLayout(), c);
}
