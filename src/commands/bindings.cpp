// The main window's menu bindings: 47 item names, each bound to the window's
// handler named after it. Handlers of items that carry an index receive it
// and ignore it.
#include <cstdint>

#include "commands/run_control.h"
#include "core/window1.h"
#include "framework/menus.h"
#include "framework/scheduler.h"

namespace {

using Handler = bool (Window1::*)();

// One row of the table: the item name AddMenuHandler registers and the Window1 member it calls.
// The member takes no arguments and returns bool, and the same table serves items with and without
// an index.
struct Binding {
  // Points at a string literal, which lives for the whole program, so the static table owns
  // nothing and the pointer stays valid after registration.
  const char32_t* name;
  Handler handler;
  bool withIndex;  // the item carries an index, which the handler ignores
};

// In registration order.
const Binding kBindings[] = {
    {U"faketransitionalsmenu", &Window1::_faketransitionalsmenu_Action, true},
    {U"AnalyzeDoubledTransitionals", &Window1::_AnalyzeDoubledTransitionals_Action, true},
    {U"AnalyzeWhichvsThat", &Window1::_AnalyzeWhichvsThat_Action, true},
    {U"AnalyzeUnclearThisIssue", &Window1::_AnalyzeUnclearThisIssue_Action, true},
    {U"AnalyzeSymbolIssues", &Window1::_AnalyzeSymbolIssues_Action, true},
    {U"AnalyzeShoterLongerViolation", &Window1::_AnalyzeShoterLongerViolation_Action, true},
    {U"AnalyzeSentenceStartingIsuues", &Window1::_AnalyzeSentenceStartingIsuues_Action, true},
    {U"AnalyzeSentenceLength", &Window1::_AnalyzeSentenceLength_Action, true},
    {U"AnalyzeBasicModel", &Window1::_AnalyzeBasicModel_Action, false},
    {U"AnalyzeDropped", &Window1::_AnalyzeDropped_Action, false},
    {U"AnalyzeFakeFriends", &Window1::_AnalyzeFakeFriends_Action, true},
    {U"AnalyzeLonelyTransitionals", &Window1::_AnalyzeLonelyTransitionals_Action, true},
    {U"AnalyzeOneByOne", &Window1::_AnalyzeOneByOne_Action, false},
    {U"AnalyzeOverview", &Window1::_AnalyzeOverview_Action, false},
    {U"AnalyzeParagraphLength", &Window1::_AnalyzeParagraphLength_Action, true},
    {U"AnalyzePreCheck", &Window1::_AnalyzePreCheck_Action, false},
    {U"AnalyzeQuestionMarkIssue", &Window1::_AnalyzeQuestionMarkIssue_Action, false},
    {U"ProcessAllIssues", &Window1::_ProcessAllIssues_Action, false},
    {U"ExercisesWordChoice", &Window1::_ExercisesWordChoice_Action, false},
    {U"ParagrahEndings", &Window1::_ParagrahEndings_Action, true},
    {U"OpenFile", &Window1::_OpenFile_Action, false},
    {U"Poorly", &Window1::_Poorly_Action, true},
    {U"AnalyzeAbbreviations", &Window1::_AnalyzeAbbreviations_Action, true},
    {U"AnalyzePowerWords", &Window1::_AnalyzePowerWords_Action, false},
    {U"ExplanationsExplanations", &Window1::_ExplanationsExplanations_Action, false},
    {U"OptionsOptions", &Window1::_OptionsOptions_Action, false},
    {U"AnalyzeCounterArgument", &Window1::_AnalyzeCounterArgument_Action, true},
    {U"InclusiveTermsAnalyze", &Window1::_InclusiveTermsAnalyze_Action, true},
    {U"AnalyzeMayvsMightHave", &Window1::_AnalyzeMayvsMightHave_Action, true},
    {U"AnalyzeNumberIsuues", &Window1::_AnalyzeNumberIsuues_Action, true},
    {U"AnalyzeReferencingIssues1", &Window1::_AnalyzeReferencingIssues1_Action, true},
    {U"AnalyzeReferencingIssues2", &Window1::_AnalyzeReferencingIssues2_Action, true},
    {U"AnalyzeChoppySentences", &Window1::_AnalyzeChoppySentences_Action, true},
    {U"ProcessEve", &Window1::_ProcessEve_Action, false},
    {U"previousbtnmenubar", &Window1::_previousbtnmenubar_Action, false},
    {U"cleartextbtn", &Window1::_cleartextbtn_Action, false},
    {U"SynthesisMenu", &Window1::_SynthesisMenu_Action, true},
    {U"AnalyzeWordingIssuesPronounCohesion",
     &Window1::_AnalyzeWordingIssuesPronounCohesion_Action, false},
    {U"CheckAllParagraphAnalyze", &Window1::_CheckAllParagraphAnalyze_Action, false},
    {U"ReferenceCoordinationAnalyze", &Window1::_ReferenceCoordinationAnalyze_Action, false},
    {U"CheckAllWordAnalyze", &Window1::_CheckAllWordAnalyze_Action, false},
    {U"CheckAllReferenceAnalyze", &Window1::_CheckAllReferenceAnalyze_Action, false},
    {U"CheckAllSentenceAnalyze", &Window1::_CheckAllSentenceAnalyze_Action, false},
    {U"CheckAllTextualAnalyze", &Window1::_CheckAllTextualAnalyze_Action, false},
    {U"CustomNoSentenceMenu", &Window1::_CustomNoSentenceMenu_Action, false},
    {U"AnalyzeProcessEverythingsinglepage",
     &Window1::_AnalyzeProcessEverythingsinglepage_Action, false},
    {U"AnalyzeQuilloraFrequenciesQF", &Window1::_AnalyzeQuilloraFrequenciesQF_Action, false},
};

}  // namespace

// Registers each row of kBindings with the framework in table order. Each row becomes a lambda
// that captures this, so every handler calls into this window object and no other.
void Window1::AddMenuHandlers() {
  for (const Binding& b : kBindings) {
    // Copied into a local so the lambda captures the member pointer by value. A reference to the
    // loop's row would be a reference into the table rather than the pointer itself.
    const Handler handler = b.handler;
    // The row's flag picks the handler type the framework expects. An indexed item passes an
    // int64_t that the lambda drops, so the indexes 0 and 3 reach the same member in the same way.
    if (b.withIndex) {
      AddMenuHandler(b.name, fw::IndexedMenuHandler(
                                 [this, handler](int64_t) { return (this->*handler)(); }));
    } else {
      // Items without an index get the plain handler type. Both lambdas return the member's bool
      // unchanged.
      AddMenuHandler(b.name, fw::MenuHandler([this, handler] { return (this->*handler)(); }));
    }
  }
}

// Closing the main window ends the program: no run may go on writing, and
// no timer may fire, after the window is gone.
void Window1::Event_Close() {
  // Worker threads stop before the timers are switched off, the same order the clear command uses.
  // A timer switched off first could still find a thread writing state behind it.
  commands::StopEveryWorker(*this);
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  Timer3.SetEnabled(false);
  Timer4.SetEnabled(false);
  // The process leaves with exit code 0, whether or not a run was under way when the window
  // closed.
  fw::Quit(0);
}
