// Doubled transitionals: a transitional that opens a sentence with a comma
// and opens a later sentence of the same paragraph again.
#include "paragraph_fixture.h"

namespace {

using fw::Text;

// The title marker. Each reported paragraph opens with it, so two paragraphs on one page repeat
// it.
const Text DT = U"^Quillora: Doubled Transitional^ ";
const Text H = U"The repeated transitionals in this paragraph include the following: ";

// Builds one reported paragraph: the title, H, the names in carets, then the numbered sentences. A
// page joins one Block per reported paragraph.
Text Block(const Text& names, const Text& listing) {
  return DT + E(2) + H + names + E(2) + listing + E(2);
}

// The frequency row. n counts reported paragraphs, not transitionals, which is why the
// two-paragraph test expects 2.
Text Row(int n) { return U"Quillora: Doubled Transitional\t" + fw::Str(n) + U"\n"; }

struct DoubleCase {
  const char* name;
  Text paragraph;  // the second paragraph, after " Intro. "
  // The paragraph needs more pieces than this when split at sentence ends. Three sentences make
  // four pieces, which is enough at 3 but not at 4; four sentences pass at 4.
  int customNoSent;
  Text page;  // empty: not reported
};

// Each case follows " Intro. ", so it is a later paragraph. The check looks for a transitional
// plus a comma opening a sentence other than the first, and the same word opening a later
// sentence, with or without a comma.
std::vector<DoubleCase> Cases() {
  // Names follow the list's order and spelling, so Therefore comes before However and "however" is
  // named "However". Marks keep the writer's case and cover only whole words: "Hereafter" counts
  // as a later Here yet stays unmarked, and "Afterwards" is marked whole. A short sentence such as
  // "Yes." is dropped but keeps its number.
  return {
      {"a transitional doubled", U"Cats are nice animals. However, dogs bark loudly. However the birds sing. ", 3,
       Block(U"^However^",
             U"1. Cats are nice animals.\n\n2. ^However^, dogs bark loudly.\n\n3. ^However^ the birds sing.\n\n")},
      {"more pieces than the custom number is required",
       U"Cats are nice animals. However, dogs bark loudly. However the birds sing. ", 4, U""},
      {"five pieces with the custom number four",
       U"Cats are nice animals. However, dogs bark loudly. However the birds sing. Cows moo. ", 4,
       Block(U"^However^", U"1. Cats are nice animals.\n\n2. ^However^, dogs bark loudly.\n\n3. ^However^ the "
                           U"birds sing.\n\n4. Cows moo.\n\n")},
      {"a transitional opening the paragraph is no occurrence",
       U"However, dogs bark loudly. However the birds sing. Cows moo all day. ", 3, U""},
      {"the comma is needed at the first occurrence only, so the reverse order is nothing",
       U"Cats are nice animals. However dogs bark loudly. However, the birds sing. ", 3, U""},
      {"letter case is ignored in the search; the header takes the list's spelling, the marks the writer's",
       U"Cats are nice animals. however, dogs bark loudly. HOWEVER the birds sing. ", 3,
       Block(U"^However^",
             U"1. Cats are nice animals.\n\n2. ^however^, dogs bark loudly.\n\n3. ^HOWEVER^ the birds sing.\n\n")},
      {"the later occurrence may begin a longer word, which stays unmarked",
       U"Cats are nice animals. Here, dogs bark there. Hereafter the birds sing. ", 3,
       Block(U"^Here^",
             U"1. Cats are nice animals.\n\n2. ^Here^, dogs bark there.\n\n3. Hereafter the birds sing.\n\n")},
      {"only whole words are marked",
       U"Cats nap where it is warm. Here, dogs bark there. Hereafter birds sing. Nowhere do cows moo. "
       U"Here owls hoot. ",
       3,
       Block(U"^Here^", U"1. Cats nap where it is warm.\n\n2. ^Here^, dogs bark there.\n\n3. Hereafter birds "
                        U"sing.\n\n4. Nowhere do cows moo.\n\n5. ^Here^ owls hoot.\n\n")},
      {"short sentences are left out but keep their numbers",
       U"Cats are nice animals. Yes. However, dogs bark loudly. However the birds sing. ", 3,
       Block(U"^However^",
             U"1. Cats are nice animals.\n\n3. ^However^, dogs bark loudly.\n\n4. ^However^ the birds sing.\n\n")},
      {"protected periods read back as a period and a blank",
       U"Cats like fish e.g..| tuna. However, dogs bark loudly. However the birds sing. ", 3,
       Block(U"^However^",
             U"1. Cats like fish e.g. tuna.\n\n2. ^However^, dogs bark loudly.\n\n3. ^However^ the birds sing.\n\n")},
      {"two doubled transitionals are named once each, in list order",
       U"Cats are nice animals. However, dogs bark. Therefore, birds sing. However cows moo. Therefore sheep "
       U"sleep. ",
       3,
       Block(U"^Therefore^, ^However^",
             U"1. Cats are nice animals.\n\n2. ^However^, dogs bark.\n\n3. ^Therefore^, birds sing.\n\n4. "
             U"^However^ cows moo.\n\n5. ^Therefore^ sheep sleep.\n\n")},
      {"an entry that stands twice in the list is named and marked once",
       U"Cats are nice animals. As a result, dogs bark. As a result birds sing. ", 3,
       Block(U"^As a result^",
             U"1. Cats are nice animals.\n\n2. ^As a result^, dogs bark.\n\n3. ^As a result^ birds sing.\n\n")},
      {"a longer doubled transitional is marked whole, never inside another mark",
       U"Cats are nice animals. Afterward, dogs bark. Afterwards, birds sing. Afterwards cows moo. ", 3,
       Block(U"^Afterward^, ^Afterwards^",
             U"1. Cats are nice animals.\n\n2. ^Afterward^, dogs bark.\n\n3. ^Afterwards^, birds sing.\n\n4. "
             U"^Afterwards^ cows moo.\n\n")},
      {"nothing doubled", U"Cats are nice animals. However, dogs bark loudly. Therefore the birds sing. ", 3,
       U""},
  };
}

}  // namespace

TEST_F(ParagraphTest, DoubleTransitionalsRunStepTable) {
  for (const DoubleCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // SetUp runs again for every case inside the one test, so no result, row or setting carries
    // over from the case before.
    SetUp();
    Window1::customNoSent = c.customNoSent;
    Window1::workingtext = U" Intro. \n\n" + c.paragraph;
    AsRunStep();
    w->DoubleTransitionals();
    // Even an unreported case writes the zero row.
    if (c.page.empty()) {
      EXPECT_TRUE(w->results.empty());
      EXPECT_EQ(Window1::ProcessEverythingTextResult, U"");
      EXPECT_EQ(Window1::QFResultTxt, Row(0));
    } else {
      ASSERT_EQ(w->results.size(), 1u);
      EXPECT_EQ(w->results[0], c.page);
      EXPECT_EQ(Window1::ProcessEverythingTextResult, c.page);
      EXPECT_EQ(Window1::QFResultTxt, Row(1));
    }
    // The display name is set on every run. The submenu stays empty because this check does not
    // end its group.
    EXPECT_EQ(w->currentAlgortihm, U"Double Transitionals");
    EXPECT_FALSE(Window1::singleMethodCalled);
    EXPECT_EQ(Window1::CheckALLsubmenu, U"");
  }
}

TEST_F(ParagraphTest, DoubleTransitionalsSingleCheckTable) {
  for (const DoubleCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    Window1::customNoSent = c.customNoSent;
    Window1::workingtext = U" Intro. \n\n" + c.paragraph;
    AsSingleCheck(U"Double Transitionals");
    w->DoubleTransitionals();
    // A single check writes the same page text, or "No issues identified." when nothing is
    // doubled.
    ExpectOnlySingleOutput(c.page.empty() ? Text(U"No issues identified.") : c.page);
  }
}

TEST_F(ParagraphTest, DoubleTransitionalsTwoReportedParagraphsOnOnePage) {
  const Text p1 = U"Cats are nice animals. However, dogs bark loudly. However the birds sing. ";
  const Text p2 = U"Owls hunt at night. Thus, mice hide well. Thus owls wait long. ";
  // The quiet middle paragraph adds nothing, and both findings share one page and one block.
  Window1::workingtext = U" Intro. \n\n" + p1 + U"\n\nNothing here at all. Really nothing. Honestly. \n\n" + p2;
  AsRunStep();
  w->DoubleTransitionals();
  const Text page =
      Block(U"^However^",
            U"1. Cats are nice animals.\n\n2. ^However^, dogs bark loudly.\n\n3. ^However^ the birds sing.\n\n") +
      Block(U"^Thus^", U"1. Owls hunt at night.\n\n2. ^Thus^, mice hide well.\n\n3. ^Thus^ owls wait long.\n\n");
  ASSERT_EQ(w->results.size(), 1u);
  EXPECT_EQ(w->results[0], page);
  EXPECT_EQ(Window1::ProcessEverythingTextResult, page);
  EXPECT_EQ(Window1::QFResultTxt, Row(2));
}

// The check tidies "  . " in its own copy only: a later check of the run
// reads the text as prepared.
TEST_F(ParagraphTest, DoubleTransitionalsLeavesThePreparedTextToLaterChecks) {
  const Text prepared = U" Word  . Next. ";
  Window1::workingtext = prepared;
  AsRunStep();
  w->DoubleTransitionals();
  EXPECT_EQ(Window1::workingtext, prepared);
  Window1::QFResultTxt.clear();
  // ParagraphLength must count three words and one processed paragraph, which fits the text with
  // its "  . " intact. A tidied " Word. Next. " would give two words.
  w->ParagraphLength();
  EXPECT_EQ(Window1::QFResultTxt,
            U"Total Number of Words in Essay: \t3\nNumber of Paragraphs Processed: \t1\n"
            U"Quillora: Paragraph Length\t0\n");
}

TEST_F(ParagraphTest, DoubleTransitionalsFillsAnEmptyPreparedText) {
  // The check prepares an empty text from the input box; this short one gets a zero row.
  w->inputtext->SetText(U"Cats nap. Dogs bark.");
  Window1::workingtext.clear();
  AsRunStep();
  w->DoubleTransitionals();
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_EQ(Window1::QFResultTxt, Row(0));
}
