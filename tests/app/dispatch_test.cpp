// A menu choice reaches its handler by the item's name: the main window's
// bindings first, then the application object's.
#include <QApplication>
#include <QMainWindow>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "app/menu_items.h"
#include "app_fixture.h"
#include "explanations/explanation_window.h"
#include "final_draft/final_draft_window.h"
#include "framework/scheduler.h"
#include "test_support.h"

namespace {

const fw::Text kPractice =
    U"Not currently available. We are developing practice material, which will appear here on a later version.";

// The application object's placeholders and empty handlers: what each shows
// and returns when its name is chosen.
TEST_F(AppTest, PlaceholdersShowTheirTextAndReportHandled) {
  const struct {
    const char32_t* name;
    bool shows;  // the practice message, once
  } kCases[] = {
      {U"PracticeIndevelopment", true},
      {U"HelpIndevelopment", true},
      {U"ExercisesMenu", true},
      {U"Untitled", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(fw::ToUtf8(c.name));
    fw::testing::ClearMessages();
    EXPECT_TRUE(fw::HasAppMenuHandler(c.name));
    EXPECT_TRUE(fw::ChooseMenuItem(c.name));
    if (c.shows) {
      ASSERT_EQ(fw::testing::Messages().size(), 1u);
      EXPECT_EQ(fw::testing::Messages()[0], kPractice);
    } else {
      EXPECT_TRUE(fw::testing::Messages().empty());
    }
  }
}

TEST_F(AppTest, HandlersCalledDirectlyReturnWhatTheyShould) {
  Quillora* a = App();
  EXPECT_TRUE(a->_faketransitionalsmenu_Action(1));
  EXPECT_TRUE(a->_faketransitionalsmenu_Action(0));
  EXPECT_TRUE(a->_Untitled_Action());
  EXPECT_TRUE(fw::testing::Messages().empty());
  EXPECT_TRUE(a->_HelpIndevelopment_Action());
  EXPECT_EQ(fw::testing::LastMessage(), kPractice);
}

// Titles and items that nobody binds run nothing.
TEST_F(AppTest, UnboundNamesRunNothing) {
  for (const char32_t* name : {U"Helpmenu", U"analyzemenu", U"AnalyzeWordingIssues", U"Optionsmenu"}) {
    SCOPED_TRACE(fw::ToUtf8(name));
    EXPECT_FALSE(fw::ChooseMenuItem(name));
    EXPECT_TRUE(fw::testing::Messages().empty());
  }
}

// The fake-transitionals item is bound on both sides: the main window's
// single check runs, not the application object's empty handler.
TEST_F(AppTest, FakeTransitionalsRunsTheMainWindowsCheck) {
  Window1* w = Window1::Instance();
  ASSERT_TRUE(w->HasMenuHandler(U"faketransitionalsmenu"));
  ASSERT_TRUE(fw::HasAppMenuHandler(U"faketransitionalsmenu"));
  w->inputtext->SetText(U"");
  w->outputtext->SetText(U"");
  EXPECT_TRUE(fw::ChooseMenuItem(U"faketransitionalsmenu", w));
  // The single check's first steps, visible before its timer fires.
  EXPECT_EQ(w->outputtext->GetText(), U"The analysis of your text will appear here.");
  EXPECT_EQ(w->Timer3.GetMode(), fw::Timer::Mode::Single);
  fw::testing::RunUntilIdle();
}

// Options > Next presses the main window's Next button.
TEST_F(AppTest, NextMovesToTheNextPageAndWraps) {
  Window1* w = Window1::Instance();
  w->results = {U"^Quillora: One^" + fw::EndOfLine + U"first", U"^Quillora: Two^" + fw::EndOfLine + U"second",
                U"^Quillora: Three^" + fw::EndOfLine + U"third"};
  w->NextButton->SetEnabled(true);
  const struct {
    int64_t from, to;
  } kCases[] = {{0, 1}, {1, 2}, {2, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.from);
    w->resultsIndex = c.from;
    EXPECT_TRUE(fw::ChooseMenuItem(U"nextbtn"));
    EXPECT_EQ(w->resultsIndex, c.to);
  }
  w->results.clear();
  w->resultsIndex = 0;
}

// The application object's bindings, in its binding order.
const char32_t* const kAppNames[] = {
    U"ExplanationsReferencingIssues2", U"ExplanationsReferencingIssues1", U"NumberExpl", U"MayVsMightE",
    U"ExInclTrms", U"ExplanationsCounterArgument", U"QuestionME", U"ParagraphEE", U"PowerE", U"SymbolE",
    U"AbbreviationsE", U"FakeE", U"faketransitionalsmenu", U"ThisE", U"WhichThatE", U"SentenceStartE",
    U"LonelyE", U"FakeTE", U"PoorlyE", U"TopicSentE", U"DoubledTranE", U"SentenceLengthE", U"ParagraphLengthE",
    U"ExplanationsChoppySentences", U"nextbtn", U"explanationbox", U"Explsynthesis", U"Untitled",
    U"FinalReportDraft", U"AnalyzeFinalReportDraft", U"ExplanationsPronounCohesion", U"ExercisesMenu", U"PracticeIndevelopment", U"HelpIndevelopment",
};

TEST_F(AppTest, ApplicationObjectBindsItsNames) {
  ASSERT_EQ(sizeof(kAppNames) / sizeof(kAppNames[0]), 34u);
  for (const char32_t* name : kAppNames) EXPECT_TRUE(fw::HasAppMenuHandler(name)) << fw::ToUtf8(name);
  // The main window binds none of the application object's names but one.
  Window1* w = Window1::Instance();
  for (const char32_t* name : kAppNames)
    EXPECT_EQ(w->HasMenuHandler(name), fw::Text(name) == U"faketransitionalsmenu") << fw::ToUtf8(name);
}

// Every explanation command, chosen by its name, fills the explanation
// window under its own title.
TEST_F(AppTest, ExplanationNamesReachTheirCommands) {
  const struct {
    const char32_t* name;
    const char32_t* title;
  } kCases[] = {
      {U"ExplanationsReferencingIssues2", U"Problematic Reference Positioning"},
      {U"ExplanationsReferencingIssues1", U"Missing References"},
      {U"NumberExpl", U"Numbers Issues"},
      {U"MayVsMightE", U"May vs Might Have"},
      {U"ExInclTrms", U"Inclusive Terms"},
      {U"ExplanationsCounterArgument", U"Counter Arguments"},
      {U"QuestionME", U"Question Mark Issues"},
      {U"ParagraphEE", U"Paragraph Endings"},
      {U"PowerE", U"Power Words"},
      {U"SymbolE", U"Symbol Issues"},
      {U"AbbreviationsE", U"Contractions"},
      {U"FakeE", U"Fake Friends"},
      {U"ThisE", U"This"},
      {U"WhichThatE", U"USING ‘THAT’ AND ‘COMMA-WHICH’"},
      {U"SentenceStartE", U"Sentence Starter Issues"},
      {U"LonelyE", U"Lonely Transitionals"},
      {U"FakeTE", U"Fake Transitionals"},
      {U"PoorlyE", U"Overly-Complex Sentences"},
      {U"TopicSentE", U"Topic Sentences"},
      {U"DoubledTranE", U"Double Transitionals"},
      {U"SentenceLengthE", U"Sentence Length"},
      {U"ParagraphLengthE", U"Paragraph Length"},
      {U"ExplanationsChoppySentences", U"Choppy Sentences"},
      {U"Explsynthesis", U"Synthesis"},
      {U"ExplanationsPronounCohesion", U"Pronoun Cohesion"},
  };
  ExplanationWindow* e = ExplanationWindow::Instance();
  for (const auto& c : kCases) {
    SCOPED_TRACE(fw::ToUtf8(c.name));
    e->SetTitle(U"(before)");
    e->TextArea1()->SetText(U"");
    EXPECT_TRUE(fw::ChooseMenuItem(c.name));
    EXPECT_EQ(e->Title(), fw::Text(c.title));
    EXPECT_FALSE(e->TextArea1()->GetText().empty());
  }
  EXPECT_TRUE(fw::testing::Messages().empty());
}

// Analyze > "Final Report" starts the final-report run and reports the
// choice as not handled; the unreachable "FinalReportDraft" shows the review
// window.
TEST_F(AppTest, FinalReportNamesReachTheirCommands) {
  Window1* w = Window1::Instance();
  w->inputtext->SetText(U"");
  EXPECT_FALSE(fw::ChooseMenuItem(U"AnalyzeFinalReportDraft"));
  EXPECT_EQ(w->Timer2.GetMode(), fw::Timer::Mode::Multiple);
  EXPECT_TRUE(w->FinalDraftThread.IsRunning());
  fw::testing::RunUntilIdle();
  EXPECT_FALSE(w->FinalDraftThread.IsRunning());

  EXPECT_TRUE(fw::ChooseMenuItem(U"FinalReportDraft"));
  ASSERT_NE(FinalDraftWindow::Instance(), nullptr);
  EXPECT_TRUE(FinalDraftWindow::Instance()->Visible());
  FinalDraftWindow::Instance()->Hide();
  fw::testing::ClearMessages();
}

// Options > Explanation Window and an Explanations item reach the
// explanation commands bound on the application object.
TEST_F(AppTest, ExplanationCommandsReachTheExplanationWindow) {
  EXPECT_TRUE(fw::ChooseMenuItem(U"ExplanationsReferencingIssues1"));
  ExplanationWindow* e = ExplanationWindow::Existing();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Title(), U"Missing References");
  e->Hide();
  EXPECT_TRUE(fw::ChooseMenuItem(U"explanationbox"));
  EXPECT_TRUE(e->Visible());
  EXPECT_EQ(e->Title(), U"Missing References");  // the window keeps its text
}

// The Edit items act on the focused text area.
TEST_F(AppTest, EditItemsActOnTheFocusedTextArea) {
  Window1* w = Window1::Instance();
  FocusInputArea(w);
  ASSERT_EQ(QApplication::focusWidget(), w->inputtext->edit());
  w->inputtext->SetText(U"An essay.");
  EXPECT_TRUE(fw::ChooseMenuItem(U"EditSelectAll", w));
  EXPECT_TRUE(fw::ChooseMenuItem(U"EditClear", w));
  EXPECT_EQ(w->inputtext->GetText(), U"");
  EXPECT_TRUE(fw::ChooseMenuItem(U"EditUndo", w));
  EXPECT_EQ(w->inputtext->GetText(), U"An essay.");
}

// The input area's context menu: a copy of the Edit menu whose items act as
// the Edit menu's do.
TEST_F(AppTest, CopyOfTheEditMenuPopsUpAndActs) {
  Window1* w = Window1::Instance();
  fw::MenuItem* edit = menuitems::EditMenu(*w);
  auto copy = edit->Clone();
  EXPECT_NE(copy.get(), edit);
  ASSERT_EQ(copy->Count(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(copy->Item(i)->Name, edit->Item(i)->Name);

  FocusInputArea(w);
  ASSERT_EQ(QApplication::focusWidget(), w->inputtext->edit());
  w->inputtext->SetText(U"Some words.");
  fw::testing::ClearPopUps();
  fw::testing::QueuePopUpChoice(U"EditSelectAll");
  EXPECT_EQ(copy->PopUp(), U"EditSelectAll");
  fw::testing::QueuePopUpChoice(U"EditClear");
  EXPECT_EQ(copy->PopUp(), U"EditClear");
  EXPECT_EQ(w->inputtext->GetText(), U"");
  EXPECT_EQ(fw::testing::PoppedUpMenus().size(), 2u);
}

}  // namespace
