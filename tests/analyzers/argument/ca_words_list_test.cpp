// The installed counter-argument phrase list, read through the real loader.
#include <gtest/gtest.h>

#include <vector>

#include "argument_fixture.h"

namespace {

// The phrases as the counter-argument check reads them.
std::vector<Text> InstalledPhrases() {
  // The folder is set before the reset, the same order UseWordLists keeps, so the next CAwords
  // call reads the installed list instead of the fixture list chosen in SetUp.
  wordlists::SetResourcesFolderForTests(QString(QUILLORA_INSTALLED_RESOURCES));
  wordlists::ResetForTests();
  Text t = wordlists::CAwords();
  // U+FFFD, line feeds and carriage returns are dropped before the split at each backslash, so a
  // phrase written over two lines joins with no blank at the break.
  t = fw::ReplaceAllB(t, U"\uFFFD", U"");
  t = fw::ReplaceAllB(t, U"\n", U"");
  t = fw::ReplaceAllB(t, U"\r", U"");
  return fw::Split(t, U"\\");
}

TEST_F(ArgumentTest, InstalledListParsesIntoPhrases) {
  const std::vector<Text> phrases = InstalledPhrases();
  // Every piece must be non-empty, so the installed list may not end in a backslash: Split keeps
  // the empty piece behind a trailing separator.
  ASSERT_GE(phrases.size(), 21u);
  for (const Text& p : phrases) {
    EXPECT_FALSE(p.empty());
    EXPECT_EQ(fw::Trim(p), p) << fw::ToUtf8(p);
    EXPECT_EQ(fw::InStrB(p, U"\uFFFD"), 0) << fw::ToUtf8(p);
  }
  // The phrases the no-issue text shows the writer are all in the list.
  const char* const shown[] = {
      "Critics argue", "Critics may argue", "Many people argue", "One problem with", "Opponents argue that",
      "Other people argue", "People argue that", "People may argue that", "Some argue", "Some argue against",
      "Some critics argue", "Some may argue", "Some opponents", "Some people argue that",
      "Some people may argue that", "Some people say", "Some people say that", "On the other hand,",
      "Despite ... some argue", "Opponents of ... argue"};
  // Each of the 20 phrases must equal a list entry exactly; listed stays true once any entry
  // matches. The no-issue text's "Proponents of [counter-argument position]" line is not checked
  // here.
  for (const char* s : shown) {
    bool listed = false;
    for (const Text& p : phrases) listed = listed || p == U8(s);
    EXPECT_TRUE(listed) << s;
  }
}

// A phrase that holds an earlier phrase of the list could never be the one
// found, since the earlier one is tried first.
TEST_F(ArgumentTest, InstalledListHasNoShadowedPhrase) {
  // InStr gives 0 when the earlier phrase is absent. If "Some argue" sat at i and "Some argue
  // against" at j > i, InStr would return 1 and the pair would fail, so longer phrases must come
  // first.
  const std::vector<Text> phrases = InstalledPhrases();
  for (size_t j = 0; j < phrases.size(); ++j)
    for (size_t i = 0; i < j; ++i)
      EXPECT_EQ(fw::InStr(phrases[j], phrases[i]), 0)
          << fw::ToUtf8(phrases[i]) << " comes before " << fw::ToUtf8(phrases[j]);
}

TEST_F(ArgumentTest, InstalledListFindsCounterArguments) {
  // Called only to point the loader at the installed list; the phrases it returns are dropped.
  InstalledPhrases();
  struct {
    const char* text;
    const char* findings;
  } cases[] = {
      {" Some people argue that homework is useless. Bb bb. Cc cc. ",
       "\n\n1.  ^Some people argue that^ homework is useless.\n\n"},
      {" Despite the evidence, some argue that tests help. Bb bb. Cc cc. ",
       "\n\n1.  ^Despite ^the evidence,^ some argue^ that tests help.\n\n"},
      {" Opponents of the reform argue that it costs too much. Bb bb. Cc cc. ",
       "\n\n1.  ^Opponents of ^the reform^ argue^ that it costs too much.\n\n"},
      {" On the other hand, homework builds habits. Bb bb. Cc cc. ",
       "\n\n1.  ^On the other hand,^ homework builds habits.\n\n"},
      {" Homework builds habits. Bb bb. Cc cc. ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Window1::workingtext = U8(c.text);
    RunSingle(&Window1::CounterArgument, U"Counter Argument");
    // An empty findings string marks a text with no phrase. Only the first 30 characters,
    // "Quillora could not detect any ", are compared, so wording changes further down the
    // installed no-issue text do not break this test.
    if (*c.findings)
      EXPECT_EQ(Window1::singleMethodOutput, U8(c.findings));
    else
      EXPECT_EQ(fw::Left(Window1::singleMethodOutput, 30), U"Quillora could not detect any ");
  }
}

}  // namespace
