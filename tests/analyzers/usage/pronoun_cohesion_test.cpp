/*
 * Checks PronounCohesion, which lists sentences that open or close with a personal pronoun. A
 * table of prepared texts goes through the shared Check helper, which runs each case once as a
 * step of a run and once as a single check. The table covers which words count as pronouns, how
 * the text's leading blank and protected periods ("..|") split sentences, the shortest sentence
 * that is listed, and that entry numbers run on across paragraphs. A second test sets Window1's
 * static members by hand to show how Window1::customNoSent gates a paragraph.
 */
#include "usage_test_util.h"

namespace {

// No lastOfGroup flag is passed, so neither the run step nor the single check expects
// CheckALLsubmenu to read "Last Algorithm".
UsageLayout PronounLayout() {
  // The page title carries no product prefix; the row label does.
  return TitledLayout(U"Pronoun Cohesion", U"Quillora: Pronoun Cohesion", U"^Pronoun Cohesion^");
}

}  // namespace

using PronounCohesionTest = UsageTest;

// Each case holds the prepared text, whether anything is reported, the entries, and the frequency
// count. In the first case, "It rained hard." (opens with It) and "We saw them." (closes with
// them) become entries 1 and 2, giving a count of 2.
TEST_F(PronounCohesionTest, TableOfCases) {
  const Text e2 = fw::EndOfLine + fw::EndOfLine;
  const Text p = e2;
  // A title paragraph before the break lets the next paragraph start right at "It", with no
  // leading blank. Compare the fourth and sixth cases: only with the title can "It" open the first
  // sentence.
  const Text title = U" Title line. " + p;
  const std::vector<UsageCase> cases = {
      {"an It opening and a them closing give two entries",
       U" We began early. It rained hard. We saw them. All done. ", true,
       U"1. It rained hard. " + e2 + U"2. We saw them. " + e2, 2},
      {"They opening and them closing in one sentence give one entry",
       U" A b c d e. They saw them. F g h i. ", true, U"1. They saw them. " + e2, 1},
      {"Its and item are no pronouns",
       U" A b c d e. Its cover fell. We saw the item. F g h i. ", false, U"", 0},
      {"an It that opens the paragraph alone does not pass the pre-filter",
       title + U"It rained hard today. We went out. All was fine. ", false, U"", 0},
      {"a later Help lets the paragraph pass, and its first sentence is listed",
       title + U"It rained hard today. Help came soon. All was fine. ", true,
       U"1. It rained hard today. " + e2, 1},
      {"the text's leading blank keeps its first sentence from opening with It",
       U" It rained hard today. Help came soon. All was fine. ", false, U"", 0},
      {"a pronoun after a protected period opens no sentence",
       title + U"We met Dr..| It was late. Help came soon. A b c d e. ", false, U"", 0},
      {"a protected period in a listed sentence reads back",
       title + U"She met Dr..| Who today. Help came soon. A b c d e. ", true,
       U"1. She met Dr. Who today. " + e2, 1},
      {"five characters are too short, six are enough",
       title + U"He is. He ran. Then more came. ", true, U"1. He ran. " + e2, 1},
      {"a doubled final period shows once",
       title + U"A b c d e. They left early.. F g h i. ", true, U"1. They left early. " + e2, 1},
      {"three pieces are not more than the default 3",
       title + U"A b c d e. They left early. F g h i", false, U"", 0},
      {"numbers run on across paragraphs; closing her",
       title + U"A b c d e. We saw her. F g h i. " + p + U"A b c d e. She left us. F g h i. ", true,
       U"1. We saw her. " + e2 + U"2. She left us. " + e2, 2},
      {"a listed sentence with two blanks before its period shows one",
       U" A b c d e. They left early  . F g h i. ", true, U"1. They left early . " + e2, 1},
      {"two blanks before a period lose one, three lose one",
       U" A b c d e  . They left early. F g h i   . ", true, U"1. They left early. " + e2, 1},
  };
  // Check also asserts that workingtext is left as prepared after both runs.
  for (const auto& c : cases) Check(&Window1::PronounCohesion, PronounLayout(), c);
}

// For the one-sentence paragraph "We saw him.", values 0, -2 and 1 still let it be listed, while 2
// silences it. A value of 4 silences even a three-sentence paragraph. "nobody" is never a pronoun
// hit, whatever the gate.
TEST_F(PronounCohesionTest, ParagraphGateReadsCustomNoSent) {
  const Text e2 = fw::EndOfLine + fw::EndOfLine;
  struct Case {
    int64_t customNoSent;
    Text working;
    Text single;
  };
  const std::vector<Case> cases = {
      {0, U" Title line. " + e2 + U"We saw him. ", U"1. We saw him. " + e2},
      {-2, U" Title line. " + e2 + U"We saw him. ", U"1. We saw him. " + e2},
      {1, U" Title line. " + e2 + U"We saw him. ", U"1. We saw him. " + e2},
      {2, U" Title line. " + e2 + U"We saw him. ", U"No issues identified."},
      {4, U" A b c d e. They left early. F g h i. ", U"No issues identified."},
      {0, U" Title line. " + e2 + U"We saw nobody. ", U"No issues identified."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.customNoSent);
    // PronounCohesion takes no arguments, so each case feeds the gate value, the text and the
    // single-check flag through Window1's static members before the call.
    Window1::customNoSent = c.customNoSent;
    Window1::workingtext = c.working;
    Window1::singleMethodCalled = true;
    w->PronounCohesion();
    // "No issues identified." is the single-check text whenever no sentence is listed.
    EXPECT_EQ(Window1::singleMethodOutput, c.single);
  }
}
