// The one menu bar: its seven menus, every item in order with name, caption,
// shortcut and index, and the key sequences the shortcuts give.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <set>

#include <gtest/gtest.h>

#include "app/main_menu_bar.h"
#include "app_fixture.h"
#include "test_support.h"

namespace {

// X stands in for fw::MenuItem::kNoIndex so that each row of kItems fits on one line; a row with 0
// or 1 in its place expects that item to carry that index, as FakeTE carries 0 and FakeE carries
// 1.
constexpr int64_t X = fw::MenuItem::kNoIndex;

// One row per item of the bar, compared field by field with what Walk records at the same
// position, so the order of the rows must be the order in which Walk visits the items.
struct Expected {
  const char32_t* parent;  // name of the item it stands under; "" = the bar
  const char32_t* name;
  const char32_t* caption;
  // Written in the bar's own notation, such as "Cmd+Q", with an empty string for no shortcut; the
  // Qt key sequences these become are checked in the shortcut test further down.
  const char32_t* shortcut;
  // X when the item has no index; otherwise the exact index it must carry.
  int64_t index;
};

// Every item of the bar, menu by menu, each title before its items.
const Expected kItems[] = {
    {U"", U"FileMenu", U"&File", U"", X},
    {U"FileMenu", U"OpenFile", U"Open File/Files", U"", X},
    {U"FileMenu", U"FileQuit", U"&Quit", U"Cmd+Q", X},

    {U"", U"EditMenu", U"&Edit", U"", X},
    {U"EditMenu", U"EditUndo", U"&Undo", U"Cmd+Z", X},
    {U"EditMenu", U"EditSeparator1", U"-", U"", X},
    {U"EditMenu", U"EditCut", U"Cu&t", U"Cmd+X", X},
    {U"EditMenu", U"EditCopy", U"&Copy", U"Cmd+C", X},
    {U"EditMenu", U"EditPaste", U"&Paste", U"Cmd+V", X},
    {U"EditMenu", U"EditClear", U"&Delete", U"", X},
    {U"EditMenu", U"EditSeparator2", U"-", U"", X},
    {U"EditMenu", U"EditSelectAll", U"Select &All", U"Cmd+A", X},

    {U"", U"analyzemenu", U"Analyze", U"", X},
    {U"analyzemenu", U"ProcessAllIssues", U"Just Process Everything!", U"", X},
    {U"analyzemenu", U"AnalyzeProcessEverythingsinglepage", U"Process Everything! (Single Page)", U"", X},
    {U"analyzemenu", U"AnalyzeQuilloraFrequenciesQF", U"Quillora Frequencies (QF)", U"", X},
    {U"analyzemenu", U"AnalyzeFinalReportDraft", U"Final Report", U"", X},
    {U"analyzemenu", U"AnalyzeParagraphLevelIssues", U"Paragraph Level Issues", U"", X},
    {U"AnalyzeParagraphLevelIssues", U"CheckAllParagraphAnalyze", U"Check ALL these issues", U"", X},
    {U"AnalyzeParagraphLevelIssues", U"AnalyzeParagraphLength", U"Paragraph Length", U"", 1},
    {U"AnalyzeParagraphLevelIssues", U"AnalyzeDoubledTransitionals", U"Double Transitionals", U"", 1},
    {U"AnalyzeParagraphLevelIssues", U"AnalyzeLonelyTransitionals", U"Lonely Transitionals", U"", 1},
    {U"AnalyzeParagraphLevelIssues", U"AnalyzeShoterLongerViolation", U"Topic Sentences", U"", 1},
    {U"analyzemenu", U"AnalyzeSentenceLevelIssues", U"Sentence Level Issues", U"", X},
    {U"AnalyzeSentenceLevelIssues", U"CheckAllSentenceAnalyze", U"Check ALL these issues", U"", X},
    {U"AnalyzeSentenceLevelIssues", U"AnalyzeChoppySentences", U"Choppy Sentences", U"", 1},
    {U"AnalyzeSentenceLevelIssues", U"Poorly", U"Overly-Complex Sentences", U"", 1},
    {U"AnalyzeSentenceLevelIssues", U"AnalyzeSentenceLength", U"Sentence Length", U"", 1},
    {U"AnalyzeSentenceLevelIssues", U"AnalyzeSentenceStartingIsuues", U"Sentence Starters", U"", 1},
    {U"analyzemenu", U"AnalyzeWordingIssues", U"Wording Issues", U"", X},
    {U"AnalyzeWordingIssues", U"CheckAllWordAnalyze", U"Check ALL these issues", U"", X},
    {U"AnalyzeWordingIssues", U"AnalyzeAbbreviations", U"Contractions", U"", 1},
    {U"AnalyzeWordingIssues", U"AnalyzeFakeFriends", U"Fake Friends", U"", 1},
    {U"AnalyzeWordingIssues", U"faketransitionalsmenu", U"Fake Transitionals", U"", 1},
    {U"AnalyzeWordingIssues", U"InclusiveTermsAnalyze", U"Inclusive Terms", U"", 1},
    {U"AnalyzeWordingIssues", U"AnalyzeMayvsMightHave", U"MAY vs MIGHT HAVE", U"", 1},
    {U"AnalyzeWordingIssues", U"AnalyzeNumberIsuues", U"Numbers", U"", 1},
    {U"AnalyzeWordingIssues", U"AnalyzeWhichvsThat", U"THAT vs comma-WHICH", U"", 1},
    {U"AnalyzeWordingIssues", U"AnalyzeUnclearThisIssue", U"Unclear \u2018THIS\u2019", U"", 1},
    {U"AnalyzeWordingIssues", U"AnalyzeWordingIssuesPronounCohesion", U"Pronoun Cohesion", U"", X},
    {U"analyzemenu", U"AnalyzeReferencingIssues", U"Referencing Issues", U"", X},
    {U"AnalyzeReferencingIssues", U"CheckAllReferenceAnalyze", U"Check ALL these issues", U"", X},
    {U"AnalyzeReferencingIssues", U"ReferenceCoordinationAnalyze", U"Reference Coordination", U"", X},
    {U"AnalyzeReferencingIssues", U"AnalyzeReferencingIssues1", U"Missing References", U"", 1},
    {U"AnalyzeReferencingIssues", U"AnalyzeReferencingIssues2", U"Problematic Reference Positioning", U"", 1},
    {U"analyzemenu", U"AnalyzePunctuationIssues", U"Punctuation Issues", U"", X},
    {U"AnalyzePunctuationIssues", U"AnalyzeSymbolIssues", U"Symbols", U"", 1},
    {U"analyzemenu", U"AnalyzeTextualIssues", U"Textual Issues", U"", X},
    {U"AnalyzeTextualIssues", U"CheckAllTextualAnalyze", U"Check ALL these issues", U"", X},
    {U"AnalyzeTextualIssues", U"AnalyzeCounterArgument", U"Counter-Arguments", U"", 1},
    {U"AnalyzeTextualIssues", U"ParagrahEndings", U"Paragraph Endings", U"", 1},
    {U"AnalyzeTextualIssues", U"SynthesisMenu", U"Synthesis", U"", 1},

    {U"", U"Optionsmenu", U"Options", U"", X},
    {U"Optionsmenu", U"ProcessEve", U"Just Process Everything!", U"Cmd+E", X},
    {U"Optionsmenu", U"cleartextbtn", U"Clear the Text", U"Cmd+d", X},
    {U"Optionsmenu", U"explanationbox", U"Explanation Window", U"Cmd+l", X},
    {U"Optionsmenu", U"nextbtn", U"Next", U"Cmd+N", X},
    {U"Optionsmenu", U"previousbtnmenubar", U"Previous", U"Cmd+P", X},
    {U"Optionsmenu", U"CustomNoSentenceMenu", U"Settings", U"Cmd+L", X},

    {U"", U"ExercisesMenu", U"Practice", U"", X},
    {U"ExercisesMenu", U"PracticeIndevelopment", U"In development...", U"", X},

    {U"", U"ExplanationsMenu", U"Explanations", U"", 1},
    {U"ExplanationsMenu", U"ExplanationsChoppySentences", U"Choppy Sentences", U"", X},
    {U"ExplanationsMenu", U"AbbreviationsE", U"Contractions", U"", X},
    {U"ExplanationsMenu", U"ExplanationsCounterArgument", U"Counter Argument", U"", X},
    {U"ExplanationsMenu", U"DoubledTranE", U"Double Transitionals", U"", X},
    {U"ExplanationsMenu", U"FakeE", U"Fake Friends", U"", 1},
    {U"ExplanationsMenu", U"FakeTE", U"Fake Transitionals", U"", 0},
    {U"ExplanationsMenu", U"ExInclTrms", U"Inclusive Terms", U"", X},
    {U"ExplanationsMenu", U"LonelyE", U"Lonely Transitionals", U"", X},
    {U"ExplanationsMenu", U"MayVsMightE", U"May vs Might Have", U"", X},
    {U"ExplanationsMenu", U"ExplanationsReferencingIssues1", U"Missing References", U"", X},
    {U"ExplanationsMenu", U"NumberExpl", U"Numbers", U"", X},
    {U"ExplanationsMenu", U"PoorlyE", U"Overly-Complex Sentences", U"", X},
    {U"ExplanationsMenu", U"ParagraphEE", U"Paragraph Endings", U"", X},
    {U"ExplanationsMenu", U"ParagraphLengthE", U"Paragraph Length", U"", X},
    {U"ExplanationsMenu", U"ExplanationsReferencingIssues2", U"Problematic Reference Positioning", U"", X},
    {U"ExplanationsMenu", U"ExplanationsPronounCohesion", U"Pronoun Cohesion", U"", X},
    {U"ExplanationsMenu", U"SentenceLengthE", U"Sentence Length", U"", X},
    {U"ExplanationsMenu", U"SentenceStartE", U"Sentence Starters", U"", X},
    {U"ExplanationsMenu", U"SymbolE", U"Symbol Issues", U"", X},
    {U"ExplanationsMenu", U"Explsynthesis", U"Synthesis", U"", X},
    {U"ExplanationsMenu", U"WhichThatE", U"'That' And 'Comma-Which'", U"", X},
    {U"ExplanationsMenu", U"TopicSentE", U"Topic Sentences", U"", X},
    {U"ExplanationsMenu", U"ThisE", U"Unclear 'This' Issue", U"", X},

    {U"", U"Helpmenu", U"Help", U"", X},
    {U"Helpmenu", U"HelpIndevelopment", U"In development...", U"", X},
};

// Holds what Walk copies out of each visited item: the same texts and index as Expected, plus
// three flags that kItems leaves out because the test expects autoEnabled and visible on every
// item and quit only on FileQuit.
struct Seen {
  fw::Text parent, name, caption, shortcut;
  int64_t index;
  bool autoEnabled, visible, quit;
};

// The bar's items in tree order: each item, then the items below it.
void Walk(const fw::MenuItem& item, const fw::Text& parentName, std::vector<Seen>* out) {
  // Walks depth first: a child's row is pushed before its own children are walked, so a title
  // comes ahead of its items, and a submenu's items sit between it and its next sibling. The item
  // passed in is never recorded itself, only its descendants, each under the name of its direct
  // parent. A leaf has Count 0 and ends the recursion.
  for (int i = 0; i < item.Count(); ++i) {
    const fw::MenuItem* c = item.Item(i);
    out->push_back({parentName, c->Name, c->Caption, c->Shortcut, c->Index, c->AutoEnabled, c->Visible, c->IsQuit});
    Walk(*c, c->Name, out);
  }
}

// The visit order is, for example: analyzemenu, its first four items, AnalyzeParagraphLevelIssues,
// then that submenu's five items, and only then AnalyzeSentenceLevelIssues.
TEST(MenuBar, EveryItemInOrderWithNameCaptionShortcutAndIndex) {
  auto bar = MainMenuBar::Instance();
  std::vector<Seen> seen;
  Walk(*bar, U"", &seen);
  const size_t expected = sizeof(kItems) / sizeof(kItems[0]);
  // Checks the table itself first, so that an item added to kItems without updating this count
  // fails here. The next assertion then keeps seen[i] in range for the comparison loop.
  ASSERT_EQ(expected, 87u);
  ASSERT_EQ(seen.size(), expected);
  for (size_t i = 0; i < expected; ++i) {
    SCOPED_TRACE(fw::ToUtf8(kItems[i].name));
    EXPECT_EQ(seen[i].parent, fw::Text(kItems[i].parent));
    EXPECT_EQ(seen[i].name, fw::Text(kItems[i].name));
    EXPECT_EQ(seen[i].caption, fw::Text(kItems[i].caption));
    EXPECT_EQ(seen[i].shortcut, fw::Text(kItems[i].shortcut));
    EXPECT_EQ(seen[i].index, kItems[i].index);
    EXPECT_TRUE(seen[i].autoEnabled);
    EXPECT_TRUE(seen[i].visible);
    // FileQuit must be the only row whose quit flag is set.
    EXPECT_EQ(seen[i].quit, fw::Text(kItems[i].name) == U"FileQuit");
  }
}

// The seven counts add up to 87, the same total as kItems. For example, analyzemenu has 10 direct
// items plus 29 in its six submenus (5+5+10+4+1+4), which with the title gives 40.
TEST(MenuBar, SevenMenusWithTheirItemCounts) {
  auto bar = MainMenuBar::Instance();
  // Items per menu, title included, submenus counted in.
  const struct {
    const char32_t* title;
    int items;
  } kMenus[] = {{U"FileMenu", 3},      {U"EditMenu", 9},         {U"analyzemenu", 40}, {U"Optionsmenu", 7},
                {U"ExercisesMenu", 2}, {U"ExplanationsMenu", 24}, {U"Helpmenu", 2}};
  // With exactly seven top-level items, Item(i) for i from 0 to 6 is in range and lines up with
  // kMenus.
  ASSERT_EQ(bar->Count(), 7);
  for (int i = 0; i < 7; ++i) {
    const fw::MenuItem* menu = bar->Item(i);
    EXPECT_EQ(menu->Name, fw::Text(kMenus[i].title));
    std::vector<Seen> below;
    Walk(*menu, menu->Name, &below);
    // Walk records only what lies below the title, hence the +1. For example, EditMenu has 8 items
    // below it, which with its title gives 9.
    EXPECT_EQ(static_cast<int>(below.size()) + 1, kMenus[i].items) << fw::ToUtf8(menu->Name);
  }
}

// std::set::insert returns false in .second when the name is already present, so each repeated
// name fails once and names itself in the message. Lookup by name relies on each name appearing
// only once, which kItems alone does not check.
TEST(MenuBar, NamesAreUniqueAcrossTheBar) {
  std::vector<Seen> seen;
  Walk(*MainMenuBar::Instance(), U"", &seen);
  std::set<fw::Text> names;
  for (const Seen& s : seen) EXPECT_TRUE(names.insert(s.name).second) << fw::ToUtf8(s.name);
}

// Comparing get() alone would also pass if the second call rebuilt its menus into the same object,
// which is why the count of top-level items is checked as well.
TEST(MenuBar, AccessorBuildsTheBarOnce) {
  auto a = MainMenuBar::Instance();
  auto b = MainMenuBar::Instance();
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(a->Count(), 7);  // not built a second time into the same bar
}

// The keys the main window's menu bar answers to, as Qt shows them.
TEST_F(AppTest, ShortcutsMapCmdToCtrlAndTheCapitalTwinTakesShift) {
  // Pairs each QAction's objectName, which is the item's name, with the PortableText form its
  // shortcut must take, where an empty string means no shortcut. For example, the bar's "Cmd+d"
  // and "Cmd+l" both become Ctrl+D and Ctrl+L, while "Cmd+L" on CustomNoSentenceMenu becomes
  // Ctrl+Shift+L, so it does not clash with explanationbox.
  const struct {
    const char* name;
    const char* keys;
  } kCases[] = {
      {"FileQuit", "Ctrl+Q"},          {"EditUndo", "Ctrl+Z"},         {"EditCut", "Ctrl+X"},
      {"EditCopy", "Ctrl+C"},          {"EditPaste", "Ctrl+V"},        {"EditSelectAll", "Ctrl+A"},
      {"EditClear", ""},               {"ProcessEve", "Ctrl+E"},       {"cleartextbtn", "Ctrl+D"},
      {"explanationbox", "Ctrl+L"},    {"nextbtn", "Ctrl+N"},          {"previousbtnmenubar", "Ctrl+P"},
      {"CustomNoSentenceMenu", "Ctrl+Shift+L"}, {"ProcessAllIssues", ""}, {"FakeTE", ""},
  };
  QMenuBar* qb = Window1::Instance()->qmenuBar();
  ASSERT_NE(qb, nullptr);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // findChild searches recursively by default, so actions inside submenus, such as FakeTE under
    // Explanations, are found from the bar as well.
    QAction* a = qb->findChild<QAction*>(QString::fromUtf8(c.name));
    ASSERT_NE(a, nullptr);
    // PortableText spells the sequence the same way on every platform, so these expectations do
    // not depend on where the tests run.
    EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), QString::fromUtf8(c.keys));
  }
}

// What the writer sees: seven menus with their captions, in order.
TEST_F(AppTest, MainWindowShowsTheSevenMenus) {
  // The captions are compared as stored, with their & mnemonic markers left in place.
  QMenuBar* qb = Window1::Instance()->qmenuBar();
  ASSERT_NE(qb, nullptr);
  QStringList captions;
  for (QAction* a : qb->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"&File", "&Edit", "Analyze", "Options", "Practice", "Explanations", "Help"}));
  // A submenu of Analyze, with its items in order.
  QMenu* wording = qb->findChild<QMenu*>("AnalyzeWordingIssues");
  ASSERT_NE(wording, nullptr);
  // The ten action texts must match the AnalyzeWordingIssues rows of kItems in order, the curly
  // quotes around THIS included.
  QStringList items;
  for (QAction* a : wording->actions()) items << a->text();
  EXPECT_EQ(items, (QStringList{"Check ALL these issues", "Contractions", "Fake Friends", "Fake Transitionals",
                                "Inclusive Terms", "MAY vs MIGHT HAVE", "Numbers", "THAT vs comma-WHICH",
                                QString::fromUtf8("Unclear \u2018THIS\u2019"), "Pronoun Cohesion"}));
}

}  // namespace
