/*
 * Tests the Contractions check three ways. A table of UsageCase rows goes through Check with a
 * titled layout, covering how straight apostrophes are turned, which sentence is quoted and where
 * the carets fall. Direct calls through the single-method globals then vary customNoSent, which
 * sets how many pieces a paragraph must exceed before it is examined. A last test repeats one
 * check to show the prepared text keeps its straight apostrophes.
 */
#include "usage_test_util.h"

namespace {

UsageLayout ContractionsLayout() {
  // Display name, frequency-row label and page title, in that order. The title keeps its trailing
  // blank.
  return TitledLayout(U"Contractions", U"Quillora: Contractions", U"^Quillora: Contractions^ ");
}

}  // namespace

using ContractionsTest = UsageTest;

TEST_F(ContractionsTest, TableOfCases) {
  const Text e = fw::EndOfLine;
  const Text e2 = e + e;
  const Text p = e2;  // between paragraphs of the prepared text
  // Each row gives a name, the prepared text, whether anything is found, the expected findings and
  // the row count. The carets wrap the matched form together with the character after it, a blank
  // or a comma.
  const std::vector<UsageCase> cases = {
      {"straight apostrophe becomes typographic and is listed",
       U" We met. They don't agree. It rained. ", true,
       U"1. They don^’t ^agree." + e2, 1},
      {"three pieces are not more than the default 3",
       U" They don't agree. It rained. ", false, U"", 0},
      {"three sentences without a final period are not examined",
       U" We met. They don’t agree. It rained", false, U"", 0},
      {"the first form of the list wins and alone is highlighted",
       U" First one. I’m sure they don’t care. Next one. ", true,
       U"1. I’m sure they don^’t ^care." + e2, 1},
      {"before a period no form is found, before a comma it is",
       U" It isn’t. We can’t, they said. Fine then. ", true,
       U"1. We can^’t,^ they said." + e2, 1},
      {"forms with a leading blank need a blank before the word",
       U" Intro here. Then she’s ready to go. He’s here now. Last bit. ", true,
       U"1. Then^ she’s ^ready to go." + e2, 1},
      {"the leading blank of the text counts; the writer's letters are kept",
       U" It’s late. We go. Now. ", true, U"1. ^ It’s ^late." + e2, 1},
      {"same form before a blank and before a comma: one entry, both places",
       U" A b c. We can’t go, they can’t, sadly. X y z. ", true,
       U"1. We can^’t ^go, they can^’t,^ sadly." + e2, 1},
      {"numbering runs on across paragraphs; a possessive is no form",
       U" One here. You’d think so. Two here. " + p + U"Three here. The writer’s pen. We’ll see it. ",
       true, U"1. You^’d ^think so." + e2 + U"2. We^’ll ^see it." + e2, 2},
      {"couldn't is listed under ’t",
       U" Aaa. We couldn’t go. Bbb. ", true, U"1. We couldn^’t ^go." + e2, 1},
      {"a sentence that ended in two periods shows one",
       U" Aaa. They can’t, ok.. Bbb. ", true, U"1. They can^’t,^ ok." + e2, 1},
      {"a protected period reads back as a period and a blank",
       U" Aaa. We can’t see e.g..| this. Bbb. ", true,
       U"1. We can^’t ^see e.g. this." + e2, 1},
      {"contractions inside quotation marks are listed",
       U" Aaa. He said \"don't go\" to us. Bbb. ", true,
       U"1. He said \"don^’t ^go\" to us." + e2, 1},
      // "go \t . " typed: the tab goes after the blanks were collapsed.
      {"two blanks before the period of a listed sentence show as one",
       U" Aaa. We can't go  . Bbb. ", true, U"1. We can^’t ^go ." + e2, 1},
      {"blanks before a period and straight quotes: nothing listed",
       U" One  . Two   . 'Hi' there. ", false, U"", 0},
      {"an empty paragraph and a blank text give nothing", U" " + p + U" ", false, U"", 0},
  };
  for (const auto& c : cases) Check(&Window1::Contractions, ContractionsLayout(), c);
}

TEST_F(ContractionsTest, ParagraphGateReadsCustomNoSent) {
  const Text e2 = fw::EndOfLine + fw::EndOfLine;
  struct Case {
    int64_t customNoSent;
    Text working;
    Text single;
  };
  // A paragraph is listed only when it has more pieces than customNoSent, the empty piece after
  // the final period included. " A b. They don’t agree. C d. " has four pieces, so it is listed
  // under 3 but not under 4. " They don’t agree" has one, which is above 0.
  const std::vector<Case> cases = {
      {2, U" They don’t agree. Fine. ", U"1.  They don^’t ^agree." + e2},
      {3, U" They don’t agree. Fine. ", U"No issues identified."},
      {4, U" A b. They don’t agree. C d. ", U"No issues identified."},
      {3, U" A b. They don’t agree. C d. ", U"1. They don^’t ^agree." + e2},
      {0, U" They don’t agree", U"1.  They don^’t ^agree." + e2},
      {-1, U" Why don’t we. ", U"1.  Why don^’t ^we." + e2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.customNoSent);
    Window1::customNoSent = c.customNoSent;
    Window1::workingtext = c.working;
    Window1::singleMethodCalled = true;
    // Called directly rather than through Check, so the single-mode globals are set by hand for
    // each row.
    w->Contractions();
    EXPECT_EQ(Window1::singleMethodOutput, c.single);
  }
}

// The apostrophes are turned in the check's own copy only: the prepared text
// stays as it was, and a second check lists the same as the first.
TEST_F(ContractionsTest, ASecondCheckListsWhatTheFirstListed) {
  const Text prepared = U" A b. Don't go, it's late. C d. ";
  const Text listed = U"1. Don^’t ^go, it’s late." + fw::EndOfLine + fw::EndOfLine;
  Window1::workingtext = prepared;
  // Two rounds of the same check. Both must list the same text and leave the prepared text's
  // straight apostrophes in place.
  for (int call = 1; call <= 2; ++call) {
    SCOPED_TRACE(call);
    Window1::singleMethodCalled = true;
    w->Contractions();
    EXPECT_EQ(Window1::singleMethodOutput, listed);
    EXPECT_EQ(Window1::workingtext, prepared);
  }
}
