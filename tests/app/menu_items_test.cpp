// The main window's access to its menu items by name (and index).
#include <gtest/gtest.h>

#include "app/main_menu_bar.h"
#include "app/menu_items.h"
#include "app_fixture.h"
#include "framework/errors.h"
#include "test_support.h"

namespace {

// Each case uses the indexed or the plain form of Lookup, as its row says, and must get back the
// very pointer that FindItem returns on the bar. This covers titles, separators, items two levels
// below the bar and indexed items.
TEST_F(AppTest, LookupFindsItemsAtEveryLevelOfTheBar) {
  Window1* w = Window1::Instance();
  const struct {
    const char32_t* name;
    int64_t index;  // kNoIndex: the form without an index
    const char32_t* caption;
  } kCases[] = {
      {U"EditMenu", fw::MenuItem::kNoIndex, U"&Edit"},
      {U"AnalyzeSentenceLength", 1, U"Sentence Length"},  // two levels below the bar
      {U"FakeTE", 0, U"Fake Transitionals"},
      {U"FakeE", 1, U"Fake Friends"},
      {U"ExplanationsMenu", 1, U"Explanations"},
      {U"EditSeparator1", fw::MenuItem::kNoIndex, U"-"},
      {U"AnalyzeWordingIssuesPronounCohesion", fw::MenuItem::kNoIndex, U"Pronoun Cohesion"},
      {U"ReferenceCoordinationAnalyze", fw::MenuItem::kNoIndex, U"Reference Coordination"},
      {U"AnalyzeReferencingIssues", fw::MenuItem::kNoIndex, U"Referencing Issues"},
      {U"AnalyzeReferencingIssues2", 1, U"Problematic Reference Positioning"},
      {U"HelpIndevelopment", fw::MenuItem::kNoIndex, U"In development..."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(fw::ToUtf8(c.name));
    // kNoIndex in a row selects the overload without an index, so the plain form is tested as well
    // as the indexed one.
    fw::MenuItem* item = c.index == fw::MenuItem::kNoIndex ? menuitems::Lookup(*w, c.name)
                                                           : menuitems::Lookup(*w, c.name, c.index);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name, fw::Text(c.name));
    EXPECT_EQ(item->Caption, fw::Text(c.caption));
    // The bar's own object, not a copy.
    EXPECT_EQ(item, MainMenuBar::Instance()->FindItem(c.name));
  }
}

// Repeated calls give the same pointer, which is also the bar's second top-level item. Its eight
// children include the two separators, with EditUndo first and EditSelectAll last.
TEST_F(AppTest, EditMenuIsTheBarsEditTitleWithItsEightItems) {
  Window1* w = Window1::Instance();
  fw::MenuItem* edit = menuitems::EditMenu(*w);
  EXPECT_EQ(menuitems::EditMenu(*w), edit);
  EXPECT_EQ(edit, MainMenuBar::Instance()->Item(1));
  ASSERT_EQ(edit->Count(), 8);
  EXPECT_EQ(edit->Item(0)->Name, U"EditUndo");
  EXPECT_EQ(edit->Item(7)->Name, U"EditSelectAll");
}

TEST_F(AppTest, FileQuitIsTheQuitItem) {
  fw::MenuItem* quit = menuitems::FileQuit(*Window1::Instance());
  EXPECT_TRUE(quit->IsQuit);
  EXPECT_EQ(quit->Caption, U"&Quit");
}

// Lookup throws NilObjectException rather than returning null in three cases: a name absent from
// the bar (QuestionME is bound only on the application object), an existing name asked for with an
// index it does not carry (FakeTE has 0), and a name that differs only in case.
TEST_F(AppTest, LookupOfAMissingItemOrIndexRaises) {
  Window1* w = Window1::Instance();
  EXPECT_THROW(menuitems::Lookup(*w, U"QuestionME"), fw::NilObjectException);
  EXPECT_THROW(menuitems::Lookup(*w, U"FakeTE", 1), fw::NilObjectException);
  EXPECT_THROW(menuitems::Lookup(*w, U"editmenu"), fw::NilObjectException);  // names match exactly
}

}  // namespace
