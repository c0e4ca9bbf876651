/*
 * Checks WhichVsThat, which lists sentences with a bare "which". A "which" is skipped when a comma
 * sets it off, when it belongs to one of twenty deleted prepositional phrases, or when straight
 * quotes hide it by the rules the cases fix. The table goes through the shared Check helper as a
 * run step and as a single check. A second test calls the method directly for each deleted phrase
 * and asserts that the deletion happens only in the check's own copy, leaving workingtext as
 * prepared.
 */
#include "usage_test_util.h"

namespace {

UsageLayout WhichLayout() {
  // No lastOfGroup flag is passed, so Check expects CheckALLsubmenu to stay empty.
  return TitledLayout(U"Which vs That", U"Quillora: THAT vs comma-WHICH",
                      U"^Quillora: THAT vs comma-WHICH^");
}

}  // namespace

using WhichVsThatTest = UsageTest;

TEST_F(WhichVsThatTest, TableOfCases) {
  const Text e = fw::EndOfLine;
  // Each entry ends in e2. p is a paragraph break and is used to build one-sentence paragraphs,
  // which are not examined.
  const Text e2 = e + e;
  const Text p = e2;
  // A comma with a straight quote or straight apostrophe before "which" still counts as
  // comma-which, but a typographic apostrophe does not. Only the first "which" of a sentence is
  // examined. It counts as quoted if it lies between the first two straight quotes or before both.
  // The first case keeps the text's leading blank, so its entry reads "1.  The report".
  const std::vector<UsageCase> cases = {
      {"which without a comma is listed; the text's leading blank stays",
       U" The report which we wrote is long. It is done. ", true,
       U"1.  The report which we wrote is long." + e2, 1},
      {"comma-which is deleted together with its comma",
       U" Intro. The report, which we wrote, is long. End. ", false, U"", 0},
      {"comma and closing typographic double quote before which",
       U" Intro. He said “go,” which we did. End. ", false, U"", 0},
      {"comma and straight double quote before which",
       U" Intro. He said \"go,\" which we did. End. ", false, U"", 0},
      {"comma and straight apostrophe before which",
       U" Intro. He said 'go,' which we did. End. ", false, U"", 0},
      {"comma and typographic apostrophe before which stay and are listed",
       U" Intro. He said ’go,’ which we did. End. ", true,
       U"1. He said ’go,’ which we did." + e2, 1},
      {"listed phrases are deleted between blanks",
       U" Intro. The house in which we live is old. The man with whom she spoke left. End. ",
       false, U"", 0},
      {"phrase deletion ignores letter case",
       U" Intro. The way In Which it works. End. ", false, U"", 0},
      {"within which is no listed phrase and is listed",
       U" Intro. It fell within which we stood. End. ", true,
       U"1. It fell within which we stood." + e2, 1},
      {"of one of which only of which goes",
       U" Intro. One of which was red. End. ", false, U"", 0},
      {"a quotation closed before which does not hide it",
       U" Intro. He said \"no\" which surprised us. End. ", true,
       U"1. He said \"no\" which surprised us." + e2, 1},
      {"which between the first two straight quotes counts as quoted",
       U" Intro. He said \"no which way\" today. End. ", false, U"", 0},
      {"which before both quotes counts as quoted",
       U" Intro. The cup which said \"no\" today. End. ", false, U"", 0},
      {"a single straight quote does not hide which",
       U" Intro. The cup which said \"no today. End. ", true,
       U"1. The cup which said \"no today." + e2, 1},
      {"typographic quotes do not hide which",
       U" Intro. The cup which said “no” today. End. ", true,
       U"1. The cup which said “no” today." + e2, 1},
      {"only the first which of a sentence is examined",
       U" Intro. He said \"no which way\" which hurt. End. ", false, U"", 0},
      {"which needs a blank on both sides",
       U" Intro. Which one is it. It is which. It was which, they said. End. ", false, U"", 0},
      {"one-sentence paragraphs are not examined; numbers run on",
       U" The plan which failed. " + p + U"A plan which works. A goal which helps. " + p +
           U"Some. A road which bends. ",
       true,
       U"1. A plan which works." + e2 + U"2. A goal which helps." + e2 + U"3. A road which bends." +
           e2,
       3},
      {"protected periods read back; a doubled final period shows once",
       U" Intro. See e.g..| the cup which fell. Then a cup which rose.. End. ", true,
       U"1. See e.g. the cup which fell." + e2 + U"2. Then a cup which rose." + e2, 2},
      {"nothing to find", U" Nothing here. At all. ", false, U"", 0},
  };
  // Each case is built into page, block and single-check texts by WhichLayout, and counted in the
  // frequency row.
  for (const auto& c : cases) Check(&Window1::WhichVsThat, WhichLayout(), c);
}

TEST_F(WhichVsThatTest, AllTwentyPhrasesAreDeleted) {
  const std::vector<Text> phrases = {
      U"beyond which", U"over which", U"under which", U"until which", U"with whom",
      U"to which",     U"for which",  U"through which", U"of which",  U"about which",
      U"from which",   U"by which",   U"one which",  U"at which",    U"down which",
      U"in which",     U"on which",   U"upon which", U"with which",  U"into which"};
  // Each phrase sits between blanks in the middle sentence of a three-sentence paragraph, so only
  // the phrase deletion decides whether the sentence is listed.
  for (const Text& phrase : phrases) {
    SCOPED_TRACE(fw::ToUtf8(phrase));
    // Deleted for the search, so the sentence is not listed; the prepared
    // text keeps the phrase.
    const Text prepared = U" A b. The place " + phrase + U" we met. C d. ";
    Window1::workingtext = prepared;
    Window1::singleMethodCalled = true;
    w->WhichVsThat();
    EXPECT_EQ(Window1::singleMethodOutput, U"No issues identified.");
    // The phrase was deleted only for the search. The prepared text must still hold it for the
    // checks that follow.
    EXPECT_EQ(Window1::workingtext, prepared);
  }
}
