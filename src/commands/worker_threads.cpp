// The Run handlers of the worker threads: each calls its analyzers in a fixed
// order with the system's pauses of 1300 ms between them.
#include <array>

#include "app/quillora.h"
#include "commands/run_control.h"
#include "core/window1.h"

namespace {

using Step = void (Window1::*)();

constexpr int64_t kPauseMs = 1300;

// The full run (also the single-page run).
constexpr std::array<Step, 20> kFullRun = {
    &Window1::ParagraphLength,    &Window1::SentenceLength,     &Window1::DoubleTransitionals,
    &Window1::TopicSentence,      &Window1::PoorlyStructured,   &Window1::FakeTransitionals,
    &Window1::LonelyTransitionals, &Window1::SentenceStarter,   &Window1::WhichVsThat,
    &Window1::ThisIssue,          &Window1::FakeFriend,         &Window1::Contractions,
    &Window1::SymbolsIssues,      &Window1::InclusiveTerms,     &Window1::MayVsMightHave,
    &Window1::PronounCohesion,    &Window1::NumbersIssue,       &Window1::ReferencingIssues1,
    &Window1::ReferencingIssues2, &Window1::ChoppySentences,
};

// The frequency report: the full run with four more checks.
constexpr std::array<Step, 24> kFrequencyRun = {
    &Window1::ParagraphLength,    &Window1::SentenceLength,        &Window1::DoubleTransitionals,
    &Window1::TopicSentence,      &Window1::PoorlyStructured,      &Window1::FakeTransitionals,
    &Window1::LonelyTransitionals, &Window1::SentenceStarter,      &Window1::WhichVsThat,
    &Window1::ThisIssue,          &Window1::FakeFriend,            &Window1::Contractions,
    &Window1::SymbolsIssues,      &Window1::CounterArgument,       &Window1::InclusiveTerms,
    &Window1::MayVsMightHave,     &Window1::PronounCohesion,       &Window1::NumbersIssue,
    &Window1::ReferenceCoordination, &Window1::ReferencingIssues1, &Window1::ReferencingIssues2,
    &Window1::Synthesis,          &Window1::ParagraphEndings,      &Window1::ChoppySentences,
};

constexpr std::array<Step, 4> kParagraphGroup = {
    &Window1::DoubleTransitionals, &Window1::LonelyTransitionals, &Window1::ParagraphLength,
    &Window1::TopicSentence};
constexpr std::array<Step, 4> kSentenceGroup = {
    &Window1::ChoppySentences, &Window1::PoorlyStructured, &Window1::SentenceLength,
    &Window1::SentenceStarter};
constexpr std::array<Step, 8> kWordingGroup = {
    &Window1::Contractions,   &Window1::FakeFriend,   &Window1::FakeTransitionals,
    &Window1::InclusiveTerms, &Window1::MayVsMightHave, &Window1::NumbersIssue,
    &Window1::WhichVsThat,    &Window1::ThisIssue};
constexpr std::array<Step, 3> kReferenceGroup = {
    &Window1::ReferencingIssues1, &Window1::ReferencingIssues2, &Window1::ReferenceCoordination};
constexpr std::array<Step, 3> kTextualGroup = {
    &Window1::CounterArgument, &Window1::ParagraphEndings, &Window1::Synthesis};

// The application object is fetched anew for every pause.
void Pause() { App()->SleepCurrentThread(kPauseMs); }

// Pauses before every analyzer but the first, none after the last: the
// thread ends the moment its last analyzer returns.
template <size_t N>
void RunWithPausesBetween(Window1& w, const std::array<Step, N>& steps) {
  for (size_t i = 0; i < N; ++i) {
    if (i > 0) Pause();
    (w.*steps[i])();
  }
}

// Pauses after every analyzer, the last one too.
template <size_t N>
void RunWithPausesAfter(Window1& w, const std::array<Step, N>& steps) {
  for (Step step : steps) {
    (w.*step)();
    Pause();
  }
}

}  // namespace

void Window1::ProgressThread_Run() {
  currentAlgortihm = U" ";
  singleMethodCalled = false;
  RunWithPausesBetween(*this, kFullRun);
}

void Window1::QFThread_Run() {
  currentAlgortihm = U" ";
  singleMethodCalled = false;
  RunWithPausesBetween(*this, kFrequencyRun);
}

void Window1::ParagraphAnalyzeThread_Run() {
  currentAlgortihm.clear();
  singleMethodCalled = false;
  RunWithPausesAfter(*this, kParagraphGroup);
}

void Window1::SentenceAnalyzeThread_Run() { RunWithPausesAfter(*this, kSentenceGroup); }

void Window1::WordingAnalyzeThread_Run() { RunWithPausesAfter(*this, kWordingGroup); }

void Window1::ReferenceAnalyzeThread_Run() { RunWithPausesAfter(*this, kReferenceGroup); }

void Window1::TextualAnalyzeThread_Run() { RunWithPausesAfter(*this, kTextualGroup); }

// Started by every single check, which runs its analyzer on the main thread.
void Window1::SingleMethodThread_Run() {}

std::span<const commands::AnalyzerStep> commands::FullRunOrder() { return kFullRun; }
