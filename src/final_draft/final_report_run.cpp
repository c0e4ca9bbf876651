// The final-report run: the command that starts it, the worker that calls
// its twenty-one analyzers with a pause after each, and the timer that shows
// the running analyzer and, at the end, opens the review on page 1.
#include <cstdint>
#include <iterator>

#include "app/quillora.h"
#include "commands/run_control.h"
#include "core/window1.h"
#include "final_draft/final_draft_window.h"
#include "final_draft/review_text.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/errors.h"
#include "framework/scheduler.h"

namespace {

// Set once the last analyzer of the run has returned; the end timer waits
// for it. Cleared when a run starts and when its end has been shown.
bool g_lastAnalyzerReturned = false;

struct Step {
  void (Window1::*analyzer)();
  int64_t pauseMs;
};

// The analyzers in run order, each with the pause that follows it.
constexpr Step kSteps[] = {
    {&Window1::ParagraphLength, 1300},     {&Window1::SentenceLength, 1300},
    {&Window1::DoubleTransitionals, 1300}, {&Window1::TopicSentence, 1300},
    {&Window1::PoorlyStructured, 1300},    {&Window1::FakeTransitionals, 1300},
    {&Window1::LonelyTransitionals, 1300}, {&Window1::SentenceStarter, 1300},
    {&Window1::WhichVsThat, 1300},         {&Window1::ThisIssue, 1300},
    {&Window1::FakeFriend, 1300},          {&Window1::Contractions, 1300},
    {&Window1::SymbolsIssues, 2000},       {&Window1::CounterArgument, 2000},
    {&Window1::InclusiveTerms, 2000},      {&Window1::MayVsMightHave, 1300},
    {&Window1::PronounCohesion, 1300},     {&Window1::NumbersIssue, 2000},
    {&Window1::ReferencingIssues1, 2000},  {&Window1::ReferencingIssues2, 2000},
    {&Window1::ChoppySentences, 2000},
};
static_assert(std::size(kSteps) == 21);

constexpr int kCaptionSize = 18;

}  // namespace

bool Quillora::_AnalyzeFinalReportDraft_Action() {
  Window1& w = *Window1::Instance();
  commands::StopEveryWorker(w);
  commands::StopPaging(w);

  // A new run starts a fresh review and a fresh report: the review of an
  // earlier run, finished or not, goes with its pages, and nothing it filed
  // stands in the new report.
  if (FinalDraftWindow* old = FinalDraftWindow::Existing()) old->Close();
  FinalDraftWindow::FinalDraftResult.clear();

  w.Timer2.SetEnabled(true);
  w.Timer1.SetEnabled(false);
  w.Timer3.SetEnabled(false);
  w.Timer4.SetEnabled(false);

  Window1::singleMethodCalled = false;
  Window1::CheckALLsubmenu.clear();

  w.results.clear();
  w.resultsIndex = 0;

  w.TabPanel1->SetValue(0);
  w.TabPanel1->SetValue(1);
  w.marker->SetText(U"");
  w.outputtext->SetText(U"");
  w.outputtext->SetVisible(false);
  w.alltheoutputs->SetText(U"");
  commands::ShowEmptyStatusLine(w);

  Window1::workingtext = w.cleanthetext();

  w.Timer2.SetMode(fw::Timer::Mode::Multiple);
  g_lastAnalyzerReturned = false;
  w.FinalDraftThread.Stop();
  try {
    w.FinalDraftThread.Start();
  } catch (const fw::ThreadAlreadyRunningException&) {
    fw::MsgBox(U"Thread already running.");
  }
  return false;
}

bool Quillora::_FinalReportDraft_Action() {
  FinalDraftWindow::Instance()->Show();
  return true;
}

void Window1::FinalDraftThread_Run() {
  currentAlgortihm.clear();
  singleMethodCalled = false;
  g_lastAnalyzerReturned = false;
  for (const Step& step : kSteps) {
    (this->*step.analyzer)();
    if (step.analyzer == &Window1::ChoppySentences) g_lastAnalyzerReturned = true;
    App()->SleepCurrentThread(step.pauseMs);
  }
}

void Window1::Timer2_Action() {
  if (!g_lastAnalyzerReturned) {
    ProcessingText->SetText(U"");
    ProcessingText->SetText(U"Processing " + currentAlgortihm + U" Please Wait...");
    return;
  }

  g_lastAnalyzerReturned = false;
  Timer2.SetEnabled(false);
  currentAlgortihm.clear();
  ProcessingText->SetText(U"");
  ProcessingText->SetVisible(false);

  if (!results.empty()) {
    outputtext->SetText(review::WithoutCarets(results.front()));
    goresults();
    fw::MsgBox(
        U"Processing of algortihms have been complete. Please use the Final Draft Window to enter "
        U"your response.");

    FinalDraftWindow* fdw = FinalDraftWindow::Instance();
    fdw->Show();
    fdw->GroupBox1()->SetVisible(true);
    fdw->Label1()->SetVisible(true);
    fw::Label* label = fdw->Label1();
    label->SetText(review::FirstPageLabel(resultsIndex + 1, static_cast<int64_t>(results.size())));
    label->SetFontSize(kCaptionSize);
    label->SetBold(true);
    label->SetAlignment(fw::Alignment::Center);
    fdw->FinalDraftContent()->SetText(outputtext->GetText());
  } else {
    outputtext->SetText(U"No issues identified.");
    fw::MsgBox(U"No Issues have been found.");
  }

  Timer2.SetMode(fw::Timer::Mode::Off);
}
