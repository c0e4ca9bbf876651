// The wording group's checks in the group's order on one text: each check
// reads the text as prepared, whatever the checks before it rewrote in their
// own copies, so its page is the one it writes when it runs alone.
#include "usage_test_util.h"

using WordingGroupTest = UsageTest;

TEST_F(WordingGroupTest, EachCheckReadsThePreparedTextNotTheRewritesBeforeIt) {
  wordlists::SetResourcesFolderForTests(FixturePath("wordlists/usage/wording"));
  wordlists::ResetForTests();
  const Text e = fw::EndOfLine;
  const Text e2 = e + e;

  // Every check that rewrites its copy (apostrophes, joins, tildes, deleted
  // "which" phrases) is followed by checks that quote the rewritten words.
  const Text prepared =
      U" Intro line here. However, this author's view is due to 5 causes which might have "
      U"mattered. We don't know a lot about the chairman, which we met, and he might go as it is "
      U"due to rain. Then this suggests the house in which we live, 'home,' which we love. They "
      U"might have seen it. ";

  using Step = void (Window1::*)();
  const std::vector<std::pair<const char*, Step>> order = {
      {"Contractions", &Window1::Contractions},
      {"FakeFriend", &Window1::FakeFriend},
      {"FakeTransitionals", &Window1::FakeTransitionals},
      {"InclusiveTerms", &Window1::InclusiveTerms},
      {"MayVsMightHave", &Window1::MayVsMightHave},
      {"NumbersIssue", &Window1::NumbersIssue},
      {"WhichVsThat", &Window1::WhichVsThat},
      {"ThisIssue", &Window1::ThisIssue},
      {"PronounCohesion", &Window1::PronounCohesion},
  };
  Window1::workingtext = prepared;
  for (const auto& [name, step] : order) {
    SCOPED_TRACE(name);
    RunStep(step);
    EXPECT_EQ(Window1::workingtext, prepared);
  }
  const std::vector<Text> inGroup = w->results;
  ASSERT_EQ(inGroup.size(), order.size());

  // Each check alone on the same prepared text writes the same page.
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(order[i].first);
    ClearOutputs();
    Window1::workingtext = prepared;
    RunStep(order[i].second);
    ASSERT_EQ(w->results.size(), 1u);
    EXPECT_EQ(w->results[0], inGroup[i]);
  }

  // The checks after the rewriting ones quote the writer's words.
  EXPECT_EQ(inGroup[0], U"^Quillora: Contractions^ " + e2 +
                            U"1. We don^’t ^know a lot about the chairman, which we met, and "
                            U"he might go as it is due to rain." +
                            e2);
  EXPECT_EQ(inGroup[4], U"^Quillora: May vs Might Have^" + e + U" " + e +
                            U"1. We don't know a lot about the chairman, which we met, and he "
                            U"might go as it is due to rain." +
                            e2);
  EXPECT_EQ(inGroup[5], U"^Quillora: Numbers Issues^" + e + e +
                            U"1. However, this author's view is due to 5 causes which "
                            U"might have mattered. " +
                            e + e + e);
  // No page after a rewriting check shows its rewrite: a turned apostrophe,
  // a join, a tilde or a deleted "in which".
  for (size_t i = 1; i < inGroup.size(); ++i) {
    SCOPED_TRACE(order[i].first);
    for (const Text rewrite : {U"don’t", U"due_", U"~might", U"house we live"})
      EXPECT_EQ(fw::InStrB(inGroup[i], rewrite), 0) << fw::ToUtf8(rewrite);
  }
}
