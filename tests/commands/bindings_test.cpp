// The main window's menu bindings, the commands that hand on to a button or
// show a message, and the close handler.
#include "commands_fixture.h"

namespace {

const Text kNotAvailable = U"Not Available on this version of Quillora";

}  // namespace

TEST_F(CommandsTest, AllFortySevenNamesAreBound) {
  const char32_t* names[] = {
      U"faketransitionalsmenu", U"AnalyzeDoubledTransitionals", U"AnalyzeWhichvsThat",
      U"AnalyzeUnclearThisIssue", U"AnalyzeSymbolIssues", U"AnalyzeShoterLongerViolation",
      U"AnalyzeSentenceStartingIsuues", U"AnalyzeSentenceLength", U"AnalyzeBasicModel",
      U"AnalyzeDropped", U"AnalyzeFakeFriends", U"AnalyzeLonelyTransitionals",
      U"AnalyzeOneByOne", U"AnalyzeOverview", U"AnalyzeParagraphLength", U"AnalyzePreCheck",
      U"AnalyzeQuestionMarkIssue", U"ProcessAllIssues", U"ExercisesWordChoice",
      U"ParagrahEndings", U"OpenFile", U"Poorly", U"AnalyzeAbbreviations",
      U"AnalyzePowerWords", U"ExplanationsExplanations", U"OptionsOptions",
      U"AnalyzeCounterArgument", U"InclusiveTermsAnalyze", U"AnalyzeMayvsMightHave",
      U"AnalyzeNumberIsuues", U"AnalyzeReferencingIssues1", U"AnalyzeReferencingIssues2",
      U"AnalyzeChoppySentences", U"ProcessEve", U"previousbtnmenubar", U"cleartextbtn",
      U"SynthesisMenu", U"AnalyzeWordingIssuesPronounCohesion", U"CheckAllParagraphAnalyze",
      U"ReferenceCoordinationAnalyze", U"CheckAllWordAnalyze", U"CheckAllReferenceAnalyze",
      U"CheckAllSentenceAnalyze", U"CheckAllTextualAnalyze", U"CustomNoSentenceMenu",
      U"AnalyzeProcessEverythingsinglepage", U"AnalyzeQuilloraFrequenciesQF",
  };
  // Guards the list itself: a name dropped from or added to it changes this count of 47 before any
  // binding is checked.
  EXPECT_EQ(std::size(names), 47u);
  // The UTF-8 name streamed after the check labels each failure with the item that has no handler.
  for (const char32_t* name : names) EXPECT_TRUE(w->HasMenuHandler(name)) << fw::ToUtf8(name);
  // Names of the application object's own items are not the window's.
  for (const char32_t* name : {U"AnalyzeFinalReportDraft", U"explanationbox", U"nextbtn",
                               U"FileQuit"})
    EXPECT_FALSE(w->HasMenuHandler(name)) << fw::ToUtf8(name);
}

TEST_F(CommandsTest, PlaceholdersShowTheirMessageAndReturnTheirResult) {
  struct Case {
    const char32_t* name;
    Text message;
    bool result;
  };
  // Three items return true after their message and six return false; the result is what
  // HandleMenu hands back for an item without an index.
  const Case cases[] = {
      {U"AnalyzeBasicModel", kNotAvailable, false},
      {U"AnalyzeDropped", kNotAvailable, false},
      {U"AnalyzeOneByOne", kNotAvailable, false},
      {U"AnalyzeOverview", kNotAvailable, false},
      {U"AnalyzePreCheck", kNotAvailable, false},
      {U"AnalyzeQuestionMarkIssue", kNotAvailable, false},
      {U"ExercisesWordChoice",
       U"Not currently available. We are developing practice material, which will appear here "
       U"on a later version.",
       true},
      {U"ExplanationsExplanations",
       U"Currently, all explanations appear in the output. We are developing this menu item as "
       U"fast as we can.",
       true},
      {U"OptionsOptions", U"Not currently available. We are developing as fast as we can.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.name));
    // Clearing before each case makes the comparison below see only this item's messages.
    fw::testing::ClearMessages();
    EXPECT_EQ(w->HandleMenu(c.name, MenuItemNoIndex()), c.result);
    // Comparing whole vectors also fails if the handler shows its message twice or shows another
    // one.
    EXPECT_EQ(fw::testing::Messages(), std::vector<Text>{c.message});
  }
}

// The application object binds the same name to a handler that does
// nothing; the window's handler is asked first and runs the check.
TEST_F(CommandsTest, FakeTransitionalsItemRunsTheWindowsCheck) {
  bool appHandlerRan = false;
  // Replaces the application object's binding with one that records whether it ran.
  fw::AddAppMenuHandler(U"faketransitionalsmenu", fw::IndexedMenuHandler([&](int64_t) {
                          appHandlerRan = true;
                          return true;
                        }));
  ASSERT_TRUE(Choose(U"faketransitionalsmenu"));
  // This holds only if the window's handler, asked first, kept the item from reaching the
  // application object's handler.
  EXPECT_FALSE(appHandlerRan);
  EXPECT_EQ(Status(), U"Processing Fake Transitionals Please Wait...");
  // WaitForTimer3 returns false if Timer3's mode is not off within 120000 ms of virtual time.
  ASSERT_TRUE(WaitForTimer3());
  EXPECT_EQ(Output(), U"No issues identified.");
  // Puts back a do-nothing handler, so later tests never write to appHandlerRan, a local of this
  // finished test.
  fw::AddAppMenuHandler(U"faketransitionalsmenu",
                        fw::IndexedMenuHandler([](int64_t) { return true; }));
}

TEST_F(CommandsTest, PowerWordsCommandDisablesPagingAndRunsTheReport) {
  // Enabling both buttons first means the false results below come from the command itself, since
  // SetUp already disables them.
  w->PreviousBtn->SetEnabled(true);
  w->NextButton->SetEnabled(true);
  EXPECT_TRUE(w->HandleMenu(U"AnalyzePowerWords", MenuItemNoIndex()));
  EXPECT_FALSE(w->PreviousBtn->Enabled());
  EXPECT_FALSE(w->NextButton->Enabled());
}

TEST_F(CommandsTest, PreviousCommandPressesTheButton) {
  w->results = {U"^One^", U"^Two^", U"^Three^"};
  // With three pages at index 0, stepping back one page lands on index 2, the last page.
  w->resultsIndex = 0;
  w->PreviousBtn->SetEnabled(true);
  EXPECT_TRUE(Choose(U"previousbtnmenubar"));
  // Backwards from the first page wraps to the last.
  EXPECT_EQ(w->resultsIndex, 2);
}

TEST_F(CommandsTest, OpenFileCommandShowsTheOpenFileDialog) {
  // Empties the record of shown dialogs so the count of 1 below belongs to this command alone.
  fw::testing::ClearOpenFileDialogs();
  EXPECT_TRUE(Choose(U"OpenFile"));
  EXPECT_EQ(fw::testing::OpenFileDialogsShown().size(), 1u);
}

// Closing the main window during a run stops every thread and timer and
// quits with exit code 0. The next test that asks for the window gets a new
// one.
TEST_F(CommandsTest, ClosingTheWindowStopsEverythingAndQuits) {
  Paste(SmallEssay());
  ASSERT_TRUE(Choose(U"CheckAllSentenceAnalyze"));
  // At 500 ms of virtual time the sentence group's thread is still running, which the next line
  // checks.
  fw::testing::Advance(500);
  ASSERT_EQ(fw::testing::RunningThreadCount(), 1);
  // Clears any earlier quit request, so the check below sees only the one that Close makes.
  fw::testing::ClearQuitRequest();
  // Close must stop the group's thread and all four timers as well as ask to quit.
  w->Close();
  EXPECT_EQ(fw::testing::RunningThreadCount(), 0);
  for (fw::Timer* t : {&w->Timer1, &w->Timer2, &w->Timer3, &w->Timer4})
    EXPECT_FALSE(t->Enabled());
  EXPECT_TRUE(fw::testing::QuitRequested());
  EXPECT_EQ(fw::testing::QuitExitCode(), 0);
  // Resets the request again so it does not carry into later tests.
  fw::testing::ClearQuitRequest();
}
