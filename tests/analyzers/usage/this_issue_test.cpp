/*
 * Checks ThisIssue, which lists sentences where "this" is followed by a verb or a word the
 * next-word rule catches. A table covers the verb rule, words ending in ss or a straight 's, the
 * exceptions list, straight and typographic quotes, typed carets, protected periods and
 * case-insensitive search. All of it runs through the shared Check helper, as a run step and as a
 * single check. Later tests point wordlists at a fixture folder, at a missing folder and at the
 * installed resources, calling ResetForTests after each switch. The last test opens the shipped
 * exceptions file itself and asserts that none of a set of caught verbs occurs anywhere in it.
 */
#include "usage_test_util.h"

#include <QFile>

namespace {

// lastOfGroup is true, so Check expects CheckALLsubmenu to be "Last Algorithm" after both the run
// step and the single check.
UsageLayout ThisLayout() {
  return TitledLayout(U"Unclear 'This' Issue", U"Quillora: Unclear 'this' Issues",
                      U"^Quillora: Unclear 'this' Issues^", /*lastOfGroup=*/true);
}

}  // namespace

using ThisIssueTest = UsageTest;

// Exceptions list of these cases: analysis, basis, thesis.
TEST_F(ThisIssueTest, TableOfCases) {
  // Each entry ends in e2 straight after its final mark, with no blank before it. p is the same
  // pair used as a paragraph break.
  const Text e2 = fw::EndOfLine + fw::EndOfLine;
  const Text p = e2;
  // The "Intro." and "End." sentences give each paragraph more than one sentence, because a
  // one-sentence paragraph yields nothing. The case " So this suggests more. Ok then. " passes
  // because it splits into three pieces. Its entry keeps the text's leading blank, giving two
  // blanks after "1.". A sentence ending in "?" still gets a period appended, as in "odd?.".
  const std::vector<UsageCase> cases = {
      {"verb rule: this is, and This must after a sentence end",
       U" Intro here. We think this is wrong. This must stop. End here. ", true,
       U"1. We think this is wrong." + e2 + U"2. This must stop." + e2, 2},
      {"this has is found by the next-word rule",
       U" Intro. So this has failed. End. ", true, U"1. So this has failed." + e2, 1},
      {"the verb rule takes Has with its capital only",
       U" Intro. Then This Has gone. End. ", true, U"1. Then This Has gone." + e2, 1},
      {"a word ending in ss or in a straight 's is no finding",
       U" Intro. So this process works. And this author's view holds. End. ", false, U"", 0},
      {"a typographic ’s is a finding",
       U" Intro. And this author’s view holds. End. ", true,
       U"1. And this author’s view holds." + e2, 1},
      {"the next word keeps its punctuation; a verb before a period is not marked",
       U" Intro. Yes this suggests, maybe. We know this is. And this suggests. End. ", false, U"",
       0},
      {"a word that occurs in the exceptions text is no finding, in any case",
       U" Intro. So this analysis helps. And this Basis holds. End. ", false, U"", 0},
      {"a finding marks its phrase everywhere; one entry per sentence",
       U" Intro. Then this suggests, so. And this suggests more, as this suggests more. End. ",
       true, U"1. Then this suggests, so." + e2 + U"2. And this suggests more, as this suggests more." + e2,
       2},
      {"a paragraph of one sentence gives nothing",
       U" So this suggests more. ", false, U"", 0},
      {"two sentences ending with a period give three pieces",
       U" So this suggests more. Ok then. ", true, U"1.  So this suggests more." + e2, 1},
      {"a straight double quote anywhere keeps the sentence out",
       U" Intro. He said \"hi and this suggests more. End. ", false, U"", 0},
      {"typographic quotes do not keep it out",
       U" Intro. He said “hi” and this suggests more. End. ", true,
       U"1. He said “hi” and this suggests more." + e2, 1},
      {"a caret the writer typed counts as a mark and is removed",
       U" Intro. We ^mark^ here. End. ", true, U"1. We mark here." + e2, 1},
      {"a doubled period shows once; a question still gets a period",
       U" Intro. So this suggests more.. Why this seems odd?", true,
       U"1. So this suggests more." + e2 + U"2. Why this seems odd?." + e2, 2},
      {"This opening a paragraph has no blank before it; numbers run on",
       U" Intro. This shows it. End. " + p + U"This suggests more. Then this is odd. Ok. ", true,
       U"1. This shows it." + e2 + U"2. Then this is odd." + e2, 2},
      {"the search ignores case, and other spellings keep the writer's letters",
       U" Intro. And this suggests more. But THIS SUGGESTS less. End. ", true,
       U"1. And this suggests more." + e2 + U"2. But THIS SUGGESTS less." + e2, 2},
      {"a later this followed by a comma silences nothing",
       U" Intro. So this suggests more. End. " + p + U"Later. We saw this, too. Ok. ", true,
       U"1. So this suggests more." + e2, 1},
      {"verbs with an apostrophe match the straight one only",
       U" Intro. So this can't work. But this can’t fail. End. ", true,
       U"1. So this can't work." + e2, 1},
      {"a protected period reads back",
       U" Intro. See e.g..| how this works here. End. ", true, U"1. See e.g. how this works here." + e2, 1},
      {"no this at all", U" Nothing here. At all. ", false, U"", 0},
  };
  // Each case is built into page, block and single-check texts by ThisLayout, and counted in the
  // frequency row.
  for (const auto& c : cases) Check(&Window1::ThisIssue, ThisLayout(), c);
}

// The exceptions text is searched as a whole for the next word. Because "phases" contains "has",
// lowercase "this has" is excluded. "This Has" is still listed, since the verb rule takes Has with
// its capital, so the only entry is "1. This Has gone.".
TEST_F(ThisIssueTest, ExceptionsTextIsSearchedWhole) {
  // "phases" holds "has".
  wordlists::SetResourcesFolderForTests(FixturePath("wordlists/usage/phases"));
  wordlists::ResetForTests();
  Window1::workingtext = U" Intro. So this has failed. This Has gone. End. ";
  Window1::singleMethodCalled = true;
  w->ThisIssue();
  EXPECT_EQ(Window1::singleMethodOutput, U"1. This Has gone." + fw::EndOfLine + fw::EndOfLine);
}

TEST_F(ThisIssueTest, MissingListExcludesNothing) {
  // With no list to read, "analysis" is reported, although the basic fixture excludes it. The
  // single check still sets "Last Algorithm".
  wordlists::SetResourcesFolderForTests(FixturePath("wordlists/usage/no-such-folder"));
  wordlists::ResetForTests();
  Window1::workingtext = U" Intro. So this analysis helps. End. ";
  Window1::singleMethodCalled = true;
  w->ThisIssue();
  EXPECT_EQ(Window1::singleMethodOutput,
            U"1. So this analysis helps." + fw::EndOfLine + fw::EndOfLine);
  EXPECT_EQ(Window1::CheckALLsubmenu, U"Last Algorithm");
}

// Each word is placed after "this" in a three-sentence paragraph, so the paragraph gate never
// decides the result. Nouns ending in s must be excluded by the installed list, and verbs must
// give the entry "1. So this <word> more.".
TEST_F(ThisIssueTest, InstalledListExcludesNounsAndKeepsVerbs) {
  wordlists::SetResourcesFolderForTests(QUILLORA_INSTALLED_RESOURCES);
  wordlists::ResetForTests();
  struct Case {
    Text word;
    bool finding;
  };
  const std::vector<Case> cases = {
      {U"analysis", false}, {U"basis", false},      {U"thesis", false},     {U"hypothesis", false},
      {U"synthesis", false}, {U"crisis", false},    {U"status", false},     {U"focus", false},
      {U"consensus", false}, {U"series", false},    {U"species", false},    {U"mathematics", false},
      {U"bias", false},      {U"lens", false},      {U"news", false},       {U"apparatus", false},
      {U"has", true},        {U"suggests", true},   {U"shows", true},       {U"means", true},
      {U"seems", true},      {U"indicates", true},  {U"implies", true},     {U"makes", true},
      {U"causes", true},     {U"leads", true},      {U"allows", true},      {U"requires", true},
      {U"provides", true},   {U"explains", true},   {U"gives", true},       {U"helps", true},
      {U"creates", true},    {U"highlights", true}, {U"reflects", true},    {U"raises", true},
      {U"remains", true},    {U"becomes", true},    {U"involves", true},    {U"affects", true},
      {U"uses", true},       {U"goes", true},       {U"gets", true},        {U"puts", true},
      {U"lets", true},       {U"sets", true},       {U"tests", true},       {U"ends", true},
      {U"claims", true},     {U"proves", true},     {U"states", true},      {U"argues", true},
      {U"supports", true},   {U"results", true},    {U"takes", true},       {U"works", true},
      {U"demonstrates", true}, {U"reveals", true},  {U"emphasises", true},  {U"stresses", true},
  };
  for (const auto& c : cases) {
    // The trace names the word, so a failed expectation shows which one broke.
    SCOPED_TRACE(fw::ToUtf8(c.word));
    Window1::workingtext = U" Intro. So this " + c.word + U" more. End. ";
    Window1::singleMethodCalled = true;
    w->ThisIssue();
    EXPECT_EQ(Window1::singleMethodOutput,
              c.finding ? U"1. So this " + c.word + U" more." + fw::EndOfLine + fw::EndOfLine
                        : Text(U"No issues identified."));
  }
}

// The exceptions text is matched as a substring. A caught verb anywhere in the file, even inside a
// longer word, would therefore silence it. So InStr must find none of these verbs.
TEST_F(ThisIssueTest, InstalledListHoldsNoCaughtVerb) {
  QFile file(QString(QUILLORA_SOURCE_DIR) + "/Resources/this exceptions.txt");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const Text list = fw::FromUtf8(file.readAll().toStdString());
  // A non-empty length is required so that an empty or unreadable file cannot pass the loop below
  // by default.
  EXPECT_GT(fw::Len(list), 0);
  for (const Text verb : {U"has", U"was", U"does", U"needs", U"uses", U"goes", U"makes",
                          U"shows", U"means", U"seems", U"gives", U"lets", U"sets", U"ends"}) {
    EXPECT_EQ(fw::InStr(list, verb), 0) << fw::ToUtf8(verb);
  }
}
