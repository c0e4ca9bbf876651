/*
 * Tests the May Vs Might Have check through a table of UsageCase rows. MayLayout gives the page,
 * block and single forms that wrap the expected findings, and Check runs each row with it. The
 * rows cover which "might" sentences are listed, how "might have" is marked yet never shown, and
 * how numbering and blanks run across paragraphs.
 */
#include "usage_test_util.h"

namespace {

UsageLayout MayLayout() {
  const Text e = fw::EndOfLine;
  UsageLayout l;
  l.displayName = U"May Vs Might Have";
  l.rowLabel = U"Quillora: May vs Might Have";
  // The page puts one line end after the title. The block adds two more after the findings, and
  // the single output is the findings alone.
  l.page = [e](const Text& f) { return U"^Quillora: May vs Might Have^" + e + f; };
  l.block = [e](const Text& f) { return U"^Quillora: May vs Might Have^" + e + f + e + e; };
  l.single = [](const Text& f) { return f; };
  return l;
}

}  // namespace

using MayVsMightHaveTest = UsageTest;

TEST_F(MayVsMightHaveTest, TableOfCases) {
  const Text e = fw::EndOfLine;
  const Text e2 = e + e;
  const Text p = e2;
  // Its one-sentence first paragraph is skipped, so each entry opens with a line end only. When
  // the first paragraph is examined, a blank comes before the first entry.
  const Text title = U" Title here. " + p;  // a one-sentence first paragraph
  const std::vector<UsageCase> cases = {
      {"might without have is listed; every entry begins with a line end",
       title + U"The plan might solve this. It is fine. ", true,
       e + U"1. The plan might solve this." + e2, 1},
      {"might have is marked for the search and not listed",
       title + U"The plan might have solved this. It is fine. ", false, U"", 0},
      {"might have beside another might: listed once, shown without tildes",
       title + U"It might have worked and might fail. It is fine. ", true,
       e + U"1. It might have worked and might fail." + e2, 1},
      {"might have before a comma stays unmarked and is listed",
       title + U"They might have, in fact, left. Ok then. ", true,
       e + U"1. They might have, in fact, left." + e2, 1},
      {"might have before a period stays unmarked and is listed",
       title + U"So we might have. Ok then. ", true, e + U"1. So we might have." + e2, 1},
      {"might at a sentence's end or start has no blank on one side",
       title + U"So we might. Might we go. Ok then. ", false, U"", 0},
      {"the marking is byte-wise, the search is not",
       title + U"We Might have gone. Ok then. ", true, e + U"1. We Might have gone." + e2, 1},
      {"first paragraph examined: one blank before the first entry",
       U" The plan might fail. It is fine. ", true, U" " + e + U"1.  The plan might fail." + e2, 1},
      {"first paragraph examined, nothing listed: a lone blank is no finding",
       U" It is fine. Ok then. ", false, U"", 0},
      {"numbers run on; a typed tilde does not show; one-sentence paragraphs skipped",
       title + U"We might go. A ~b~ might come. " + p + U"We might not. " + p +
           U"One. We might stay. ",
       true,
       e + U"1. We might go." + e2 + e + U"2. A b might come." + e2 + e + U"3. We might stay." + e2,
       3},
      {"protected periods read back; a doubled final period shows once",
       title + U"See e.g..| that we might go. Then we might go.. End. ", true,
       e + U"1. See e.g. that we might go." + e2 + e + U"2. Then we might go." + e2, 2},
      {"a text marked before is not marked again",
       title + U"It ~might have~ been. Ok. ", false, U"", 0},
  };
  // Each row runs through Check with a fresh layout.
  for (const auto& c : cases) Check(&Window1::MayVsMightHave, MayLayout(), c);
}
