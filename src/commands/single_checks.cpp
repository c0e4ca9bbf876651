// The single checks: one analyzer run alone from its own menu item, on the
// main thread. Timer3 shows its output seven seconds later.
#include "app/quillora.h"
#include "commands/run_control.h"
#include "core/window1.h"
#include "framework/controls.h"

namespace {

using Analyzer = void (Window1::*)();

constexpr int64_t kPauseMs = 2000;

// The steps every single-check command takes. The check reads the text that
// is in the input area now, prepared as a run prepares it, never what an
// earlier run or check left.
bool RunSingleCheck(Window1& w, const fw::Text& displayName, Analyzer analyzer) {
  // A run still working would share the display name, the single-check flag
  // and the prepared text with this check.
  commands::StopEveryWorker(w);

  w.currentAlgortihm = displayName;
  w.outputtext->SetText(U"");
  w.outputtext->SetText(U"The analysis of your text will appear here.");
  w.ProcessingText->SetText(U"");
  w.ProcessingText->SetVisible(true);
  w.ProcessingText->SetText(commands::StatusLine(w.currentAlgortihm));
  // The earlier run's pages stay, but the output area no longer shows them.
  commands::StopPaging(w);
  w.Timer2.SetEnabled(false);
  w.Timer1.SetEnabled(false);
  w.Timer3.SetEnabled(true);
  w.Timer4.SetEnabled(false);
  w.Timer3.SetMode(fw::Timer::Mode::Single);
  Window1::singleMethodCalled = true;
  w.TabPanel1->SetValue(0);
  Quillora* app = App();
  app->SleepCurrentThread(kPauseMs);
  w.SingleMethodThread.Start();
  Window1::workingtext = w.cleanthetext();
  (w.*analyzer)();
  w.TabPanel1->SetValue(1);
  return true;
}

}  // namespace

// ---- Paragraph level ----
bool Window1::_AnalyzeParagraphLength_Action() {
  return RunSingleCheck(*this, U"Paragraph Length", &Window1::ParagraphLength);
}
bool Window1::_AnalyzeDoubledTransitionals_Action() {
  return RunSingleCheck(*this, U"Double Transitionals", &Window1::DoubleTransitionals);
}
bool Window1::_AnalyzeLonelyTransitionals_Action() {
  return RunSingleCheck(*this, U"Lonely Transitionals", &Window1::LonelyTransitionals);
}
bool Window1::_AnalyzeShoterLongerViolation_Action() {
  return RunSingleCheck(*this, U"Topic Sentence", &Window1::TopicSentence);
}

// ---- Sentence level ----
bool Window1::_AnalyzeChoppySentences_Action() {
  return RunSingleCheck(*this, U"Choppy Sentences", &Window1::ChoppySentences);
}
bool Window1::_Poorly_Action() {
  return RunSingleCheck(*this, U"Overly-Complex Sentences", &Window1::PoorlyStructured);
}
bool Window1::_AnalyzeSentenceLength_Action() {
  return RunSingleCheck(*this, U"Sentence Length", &Window1::SentenceLength);
}
bool Window1::_AnalyzeSentenceStartingIsuues_Action() {
  return RunSingleCheck(*this, U"Sentence Starter", &Window1::SentenceStarter);
}

// ---- Wording ----
bool Window1::_AnalyzeAbbreviations_Action() {
  return RunSingleCheck(*this, U"Contractions", &Window1::Contractions);
}
bool Window1::_AnalyzeFakeFriends_Action() {
  return RunSingleCheck(*this, U"Fake Friends", &Window1::FakeFriend);
}
bool Window1::_faketransitionalsmenu_Action() {
  return RunSingleCheck(*this, U"Fake Transitionals", &Window1::FakeTransitionals);
}
bool Window1::_InclusiveTermsAnalyze_Action() {
  return RunSingleCheck(*this, U"Inclusive Terms", &Window1::InclusiveTerms);
}
bool Window1::_AnalyzeMayvsMightHave_Action() {
  return RunSingleCheck(*this, U"May Vs Might Have", &Window1::MayVsMightHave);
}
bool Window1::_AnalyzeNumberIsuues_Action() {
  return RunSingleCheck(*this, U"Numbers Issue", &Window1::NumbersIssue);
}
bool Window1::_AnalyzeWhichvsThat_Action() {
  return RunSingleCheck(*this, U"Which Vs That", &Window1::WhichVsThat);
}
bool Window1::_AnalyzeUnclearThisIssue_Action() {
  return RunSingleCheck(*this, U"Unclear 'This' Issues", &Window1::ThisIssue);
}
bool Window1::_AnalyzeWordingIssuesPronounCohesion_Action() {
  return RunSingleCheck(*this, U"Pronoun Cohesion", &Window1::PronounCohesion);
}

// ---- Referencing ----
bool Window1::_ReferenceCoordinationAnalyze_Action() {
  return RunSingleCheck(*this, U"Reference Coordination", &Window1::ReferenceCoordination);
}
bool Window1::_AnalyzeReferencingIssues1_Action() {
  return RunSingleCheck(*this, U"Missing References", &Window1::ReferencingIssues1);
}
bool Window1::_AnalyzeReferencingIssues2_Action() {
  return RunSingleCheck(*this, U"Problematic Reference Positioning",
                        &Window1::ReferencingIssues2);
}

// ---- Punctuation ----
bool Window1::_AnalyzeSymbolIssues_Action() {
  return RunSingleCheck(*this, U"Symbol Issues", &Window1::SymbolsIssues);
}

// ---- Textual ----
bool Window1::_AnalyzeCounterArgument_Action() {
  return RunSingleCheck(*this, U"Counter Argument", &Window1::CounterArgument);
}
bool Window1::_ParagrahEndings_Action() {
  return RunSingleCheck(*this, U"Paragraph Endings", &Window1::ParagraphEndings);
}
bool Window1::_SynthesisMenu_Action() {
  return RunSingleCheck(*this, U"Synthesis", &Window1::Synthesis);
}
