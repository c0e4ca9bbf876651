// The wording group's checks in the group's order on one text: each check
// reads the prepared text as the checks before it left it.
#include "usage_test_util.h"

using WordingGroupTest = UsageTest;

TEST_F(WordingGroupTest, EachCheckSeesTheRewritesOfTheOnesBeforeIt) {
  wordlists::SetResourcesFolderForTests(FixturePath("wordlists/usage/wording"));
  wordlists::ResetForTests();
  const Text e = fw::EndOfLine;
  const Text e2 = e + e;

  Window1::workingtext =
      U" Intro line here. However, this author's view is due to 5 causes which might have "
      U"mattered. We don't know a lot about the chairman, which we met, and he might go as it is "
      U"due to rain. Then this suggests the house in which we live, 'home,' which we love. ";
  Window1::singleMethodCalled = false;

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
  };
  std::vector<Text> after;  // the prepared text after each check
  for (const auto& [name, step] : order) {
    SCOPED_TRACE(name);
    const size_t pages = w->results.size();
    Window1* window = w;  // a plain local for the member-pointer call
    (window->*step)();
    EXPECT_EQ(w->results.size(), pages + 1);
    after.push_back(Window1::workingtext);
  }
  ASSERT_EQ(w->results.size(), 8u);

  // Contractions: straight apostrophes become typographic for all after it.
  EXPECT_EQ(w->results[0], U"^Quillora: Contractions^ " + e2 +
                               U"1. We don^’t ^know a lot about the chairman, which we met, and "
                               U"he might go as it is due to rain." +
                               e2);
  EXPECT_EQ(after[0],
            U" Intro line here. However, this author’s view is due to 5 causes which might have "
            U"mattered. We don’t know a lot about the chairman, which we met, and he might go as it "
            U"is due to rain. Then this suggests the house in which we live, ’home,’ which we love. ");

  // Fake friends: reads the typographic apostrophes; joins "is due to".
  EXPECT_NE(fw::InStrB(w->results[1], U"don’t"), 0);
  EXPECT_EQ(fw::InStrB(w->results[1], U"don't"), 0);
  EXPECT_NE(fw::InStrB(after[1], U" is_ due_ to_ 5 causes"), 0);
  EXPECT_NE(fw::InStrB(after[1], U" is_ due_ to_ rain"), 0);

  // Fake transitionals and inclusive terms quote the paragraph with both.
  for (size_t i : {2u, 3u}) {
    SCOPED_TRACE(i);
    EXPECT_NE(fw::InStrB(w->results[i], U"this author’s view is_ due_ to_ 5 causes"), 0);
    EXPECT_NE(fw::InStrB(w->results[i], U"We don’t know"), 0);
    EXPECT_EQ(after[i], after[1]);
  }

  // May versus might have: quotes with both, marks "might have".
  EXPECT_EQ(w->results[4], U"^Quillora: May vs Might Have^" + e + U" " + e +
                               U"1. We don’t know a lot about the chairman, which we met, and he "
                               U"might go as it is_ due_ to_ rain." +
                               e2);
  EXPECT_NE(fw::InStrB(after[4], U" causes which ~might have~ mattered"), 0);

  // Numbers: quotes with every mark so far, the tildes included.
  EXPECT_EQ(w->results[5], U"^Quillora: Numbers Issues^" + e + e +
                               U"1. However, this author’s view is_ due_ to_ 5 causes which "
                               U"~might have~ mattered. " +
                               e + e + e);
  EXPECT_EQ(after[5], after[4]);

  // Which versus that: the comma-which after a typographic apostrophe stays.
  EXPECT_EQ(w->results[6], U"^Quillora: THAT vs comma-WHICH^" + e2 +
                               U"1. However, this author’s view is_ due_ to_ 5 causes which "
                               U"~might have~ mattered." +
                               e2 + U"2. Then this suggests the house we live, ’home,’ which we love." +
                               e2);
  EXPECT_EQ(after[6],
            U" Intro line here. However, this author’s view is_ due_ to_ 5 causes which ~might have~ "
            U"mattered. We don’t know a lot about the chairman we met, and he might go as it is_ due_ "
            U"to_ rain. Then this suggests the house we live, ’home,’ which we love. ");

  // Unclear this: "this author’s" counts, since its apostrophe is typographic now.
  EXPECT_EQ(w->results[7], U"^Quillora: Unclear 'this' Issues^" + e2 +
                               U"1. However, this author’s view is_ due_ to_ 5 causes which "
                               U"~might have~ mattered." +
                               e2 + U"2. Then this suggests the house we live, ’home,’ which we love." +
                               e2);
  EXPECT_EQ(after[7], after[6]);
  EXPECT_EQ(Window1::CheckALLsubmenu, U"Last Algorithm");

  for (const Text row : {U"Quillora: Contractions\t1", U"Quillora: May vs Might Have\t1",
                         U"Quillora: Numbers Issues\t1", U"Quillora: THAT vs comma-WHICH\t2",
                         U"Quillora: Unclear 'this' Issues\t2"}) {
    EXPECT_NE(fw::InStrB(Window1::QFResultTxt, row + e), 0) << fw::ToUtf8(row);
  }
}
