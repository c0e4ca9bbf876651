// Lonely transitionals: paragraphs that open with a listed transitional and a
// comma, found through the word list and written when the transitional has a
// teaching line.
#include <QRegularExpression>

#include "paragraph_fixture.h"

namespace {

using fw::Text;

const Text LT = U"^Quillora: Lonely Transitionals^";
// Appended so each test paragraph has a second sentence, because a one-sentence paragraph is never
// counted.
const Text N = U"Next sentence is here. ";

// The frequency row. n counts found paragraphs, including those that write no finding.
Text Row(int n) { return U"Quillora: Lonely Transitionals\t" + fw::Str(n) + U"\n"; }

class LonelyTest : public ParagraphTest {
 protected:
  void UseList(const char* folder) { UseWordLists(FixturePath(folder)); }
  // Every test ends on the same folder, so a list chosen in one test never reaches the next.
  void TearDown() override { UseWordLists(FixturePath("wordlists/paragraph/missing")); }

  // Runs the check both ways on one text and compares everything it writes.
  void Expect(const Text& working, const Text& output, int count) {
    // SetUp runs again here, so Expect can be called many times within one test.
    SetUp();
    Window1::workingtext = working;
    AsRunStep();
    w->LonelyTransitionals();
    ASSERT_NO_FATAL_FAILURE(
        ExpectPageAndBlock(!output.empty(), LT + E(2) + output, LT + E(2) + output + E(2)));
    // The row counts found paragraphs, so it can be above 0 while the output is empty.
    ExpectRunStepState(Row(count), U"Lonely Transitionals", U"");
    // All clean-up works on the check's own copy.
    EXPECT_EQ(Window1::workingtext, working);

    // A second pass runs as a single check on fresh state, and its output carries no title.
    SetUp();
    Window1::workingtext = working;
    AsSingleCheck(U"Lonely Transitionals");
    w->LonelyTransitionals();
    ExpectOnlySingleOutput(output.empty() ? Text(U"No issues identified.") : output);
  }
};

struct LonelyCase {
  const char* name;
  Text working;
  Text output;
  int count;
};

}  // namespace

TEST_F(LonelyTest, FixtureListTable) {
  // The list, line feeds removed: "Moreover, However, Thus, By contrast,
  // For instance, As well as, Hence, "
  const Text intro = U" Intro. \n\n";
  // The list is searched for the paragraph's opening through its comma and the blank after it,
  // ignoring case. Any substring therefore counts: "Us, " inside "Thus, ", a lone ", ", or
  // "Contrast, " inside "By contrast, ". The first paragraph keeps the text's leading blank, so it
  // matches only an entry that has a blank before it. The first piece also needs more than five
  // characters.
  const LonelyCase cases[] = {
      {"an entry at the very start of the list is not found for the first paragraph",
       U" Moreover, the point stands. " + N, U"", 0},
      {"the first paragraph is found through the blank before an entry; its finding keeps that blank",
       U" However, the point stands. " + N, U"1.  However, the point stands.\n\n", 1},
      {"a later paragraph finds the first entry", intro + U"Moreover, the point stands. " + N,
       U"1. Moreover, the point stands.\n\n", 1},
      {"an opening in capitals is found and shown as typed", intro + U"HOWEVER, the point stands. " + N,
       U"1. HOWEVER, the point stands.\n\n", 1},
      {"no comma, no finding", intro + U"However the point stands. " + N, U"", 0},
      {"a paragraph of one sentence is not counted", intro + U"However, the point stands. ", U"", 0},
      {"a first piece of five characters is not counted", intro + U"Us, a. " + N, U"", 0},
      {"the opening is matched inside an entry: us in Thus", intro + U"Us, the point stands. " + N,
       U"1. Us, the point stands.\n\n", 1},
      {"a paragraph that begins with a comma is written once", intro + U", the point stands. " + N,
       U"1. , the point stands.\n\n", 1},
      {"a transitional in two teaching lines is written once", intro + U"Contrast, the point stands. " + N,
       U"1. Contrast, the point stands.\n\n", 1},
      {"a transitional without a colon form is counted and its number is missing",
       intro + U"For instance, the point stands. " + N + U"\n\nHence, the point stands. " + N,
       U"2. Hence, the point stands.\n\n", 2},
      {"the count without any written finding", intro + U"As well as, the point stands. " + N, U"", 1},
      {"a transitional that is not listed", intro + U"Indeed, the point stands. " + N, U"", 0},
      {"an opening that is not at the start of the list's entries", intro + U"The point, however, stands. " + N,
       U"", 0},
      {"double blanks become one and tabs are removed", intro + U"However,  the\tpoint stands. " + N,
       U"1. However, thepoint stands.\n\n", 1},
      {"a tab between blanks leaves a double blank", intro + U"However, the \t point stands. " + N,
       U"1. However, the  point stands.\n\n", 1},
      {"protected periods read back", intro + U"However, e.g..| the point stands. " + N,
       U"1. However, e.g. the point stands.\n\n", 1},
      {"findings are numbered in paragraph order",
       intro + U"However, a point stands. " + N + U"\n\nThus, another point stands. " + N,
       U"1. However, a point stands.\n\n2. Thus, another point stands.\n\n", 2},
      {"prepared empty input", U" ", U"", 0},
  };
  // In this list "For instance" and "As well as" are counted yet write nothing. The numbering
  // still advances, so the Hence paragraph shows as 2.
  UseList("wordlists/paragraph/standard");
  for (const LonelyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Double blanks are merged before tabs are dropped. So "the\tpoint" reads "thepoint", while "
    // \t " leaves two blanks.
    Expect(c.working, c.output, c.count);
  }
}

TEST_F(LonelyTest, LowerCaseEntryIsCountedButWritesNothing) {
  UseList("wordlists/paragraph/lowercase");
  // A lower-case entry still counts the paragraph but writes no finding.
  Expect(U" Intro. \n\nHowever, the point stands. " + N, U"", 1);
}

TEST_F(LonelyTest, CarriageReturnsStayInTheList) {
  // "Hence, \rThus,\r Also, \r": the blank after "Thus," is missing.
  UseList("wordlists/paragraph/crlf");
  // Thus is not found because its comma is followed by "\r" rather than a blank. The Hence and
  // Also findings are numbered 1 and 2.
  Expect(U" Intro. \n\nHence, one point stands. " + N + U"\n\nThus, another point stands. " + N +
             U"\n\nAlso, a third point stands. " + N,
         U"1. Hence, one point stands.\n\n2. Also, a third point stands.\n\n", 2);
}

TEST_F(LonelyTest, MissingListFindsNothing) {
  const char* folders[] = {"wordlists/paragraph/missing", "wordlists/paragraph"};
  for (const char* folder : folders) {
    SCOPED_TRACE(folder);
    // Neither folder gives a list, so even a listed opening finds nothing and the row reads 0.
    UseList(folder);
    Expect(U" Intro. \n\nHowever, the point stands. " + N, U"", 0);
  }
}

TEST_F(LonelyTest, FillsAnEmptyPreparedText) {
  UseList("wordlists/paragraph/standard");
  w->inputtext->SetText(U"Cats nap. Dogs bark.");
  Window1::workingtext.clear();
  AsRunStep();
  w->LonelyTransitionals();
  EXPECT_FALSE(Window1::workingtext.empty());
  EXPECT_EQ(Window1::QFResultTxt, Row(0));
}

TEST_F(LonelyTest, InstalledListIsFoundAndEveryEntryHasATeachingLine) {
  wordlists::SetResourcesFolderForTests(QString(QUILLORA_INSTALLED_RESOURCES));
  wordlists::ResetForTests();
  const Text raw = wordlists::LonelyTransitionals();
  ASSERT_FALSE(raw.empty());
  // The installed list must hold no carriage return, since the CRLF test shows one can hide an
  // entry.
  EXPECT_EQ(fw::InStrB(raw, U"\r"), 0);

  // Without its line feeds: a blank, then entries each followed by a comma
  // and a blank.
  const Text list = fw::ReplaceAllB(raw, U"\n", U"");
  const QString q = fw::ToQ(list);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^ ([A-Z][a-z]*( [a-z]+)*, )+$")).match(q).hasMatch())
      << fw::ToUtf8(list);

  // Splitting at ", " leaves an empty piece after the final entry; the test checks it and drops
  // it.
  std::vector<Text> entries = fw::SplitB(fw::Mid(list, 2), U", ");
  ASSERT_FALSE(entries.empty());
  ASSERT_EQ(entries.back(), U"");
  entries.pop_back();
  ASSERT_GE(entries.size(), 10u);

  for (const Text& entry : entries) {
    SCOPED_TRACE(fw::ToUtf8(entry));
    // Found as a later paragraph's opening and as the first paragraph's, and
    // written under its number because its teaching line holds it.
    Expect(U" Intro. \n\n" + entry + U", the point stands. " + N, U"1. " + entry + U", the point stands.\n\n",
           1);
    Expect(U" " + entry + U", the point stands. " + N, U"1.  " + entry + U", the point stands.\n\n", 1);
  }
}
