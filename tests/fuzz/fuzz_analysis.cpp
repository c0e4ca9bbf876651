// Feeds arbitrary bytes, read as a writer's text (UTF-8; invalid bytes become
// U+FFFD), through the whole analysis: text preparation, every analyzer in
// the full run's order and in the frequency report's order as steps of a run,
// every analyzer that a command reaches as a single check, and the rendering of every page and of
// the single-page and frequency texts.
//
// Besides the sanitizers' own findings it checks what must hold for any
// text: the input area is left exactly as it was, a single check clears the
// running analyzer's name and leaves an output, and the rendered output keeps
// no caret.
#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/window1.h"
#include "core/wordlists.h"
#include "framework/scheduler.h"
#include "framework/text.h"

namespace {

struct Step {
  const char* name;
  void (Window1::*run)();
};

// The order in which the full-run thread calls its analyzers.
const std::vector<Step> kFullRun = {
    {"ParagraphLength", &Window1::ParagraphLength},     {"SentenceLength", &Window1::SentenceLength},     {"DoubleTransitionals", &Window1::DoubleTransitionals},
    {"TopicSentence", &Window1::TopicSentence},       {"PoorlyStructured", &Window1::PoorlyStructured},   {"FakeTransitionals", &Window1::FakeTransitionals},
    {"LonelyTransitionals", &Window1::LonelyTransitionals}, {"SentenceStarter", &Window1::SentenceStarter},    {"WhichVsThat", &Window1::WhichVsThat},
    {"ThisIssue", &Window1::ThisIssue},           {"FakeFriend", &Window1::FakeFriend},         {"Contractions", &Window1::Contractions},
    {"SymbolsIssues", &Window1::SymbolsIssues},       {"InclusiveTerms", &Window1::InclusiveTerms},     {"MayVsMightHave", &Window1::MayVsMightHave},
    {"PronounCohesion", &Window1::PronounCohesion},     {"NumbersIssue", &Window1::NumbersIssue},       {"ReferencingIssues1", &Window1::ReferencingIssues1},
    {"ReferencingIssues2", &Window1::ReferencingIssues2},  {"ChoppySentences", &Window1::ChoppySentences},
};

// The order in which the frequency-report thread calls its analyzers.
const std::vector<Step> kFrequencyRun = {
    {"ParagraphLength", &Window1::ParagraphLength},       {"SentenceLength", &Window1::SentenceLength},     {"DoubleTransitionals", &Window1::DoubleTransitionals},
    {"TopicSentence", &Window1::TopicSentence},         {"PoorlyStructured", &Window1::PoorlyStructured},   {"FakeTransitionals", &Window1::FakeTransitionals},
    {"LonelyTransitionals", &Window1::LonelyTransitionals},   {"SentenceStarter", &Window1::SentenceStarter},    {"WhichVsThat", &Window1::WhichVsThat},
    {"ThisIssue", &Window1::ThisIssue},             {"FakeFriend", &Window1::FakeFriend},         {"Contractions", &Window1::Contractions},
    {"SymbolsIssues", &Window1::SymbolsIssues},         {"CounterArgument", &Window1::CounterArgument},    {"InclusiveTerms", &Window1::InclusiveTerms},
    {"MayVsMightHave", &Window1::MayVsMightHave},        {"PronounCohesion", &Window1::PronounCohesion},    {"NumbersIssue", &Window1::NumbersIssue},
    {"ReferenceCoordination", &Window1::ReferenceCoordination}, {"ReferencingIssues1", &Window1::ReferencingIssues1}, {"ReferencingIssues2", &Window1::ReferencingIssues2},
    {"Synthesis", &Window1::Synthesis},             {"ParagraphEndings", &Window1::ParagraphEndings},   {"ChoppySentences", &Window1::ChoppySentences},
};

// The analyzer that no thread and no command calls; it has no single-check
// branch, so it only runs as a step of a run.
const std::vector<Step> kUncalled = {{"QuestionMarkIssues", &Window1::QuestionMarkIssues}};

Window1* w = nullptr;

// The analyzer running or rendered last, for the report of a failure.
const char* g_where = "text preparation";

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_analysis: %s (%s)\n", what, g_where);
  std::abort();
}

void ClearRunState() {
  Window1::ResetSharedState();
  w->results.clear();
  w->resultsIndex = 0;
  w->currentAlgortihm.clear();
}

// Shows a text the way the timers show a page: marks read back, then the
// caret spans in bold.
void Render(const fw::Text& page) {
  w->outputtext->SetText(page);
  w->goresults();
  w->Bolding();
  for (char32_t c : w->outputtext->GetText())
    if (c == U'^') Fail("a caret is left in the rendered output");
}

// A run: the text is prepared, the analyzers run as its steps, and every
// page and the two whole-run texts are rendered.
void RunSteps(const std::vector<Step>& order) {
  ClearRunState();
  Window1::workingtext = w->cleanthetext();
  w->currentAlgortihm = U" ";
  for (const Step& s : order) {
    g_where = s.name;
    (w->*s.run)();
  }
  for (const fw::Text& page : w->results) Render(page);
  Render(Window1::ProcessEverythingTextResult);
  Render(Window1::QFResultTxt);
}

// Single checks, one after the other on the prepared text the previous ones
// left; the first finds it empty and prepares it itself.
void RunSingleChecks() {
  ClearRunState();
  for (const Step& s : kFrequencyRun) {
    g_where = s.name;
    w->currentAlgortihm = U"check";
    Window1::singleMethodCalled = true;
    (w->*s.run)();
    if (!w->currentAlgortihm.empty()) Fail("a single check left the running analyzer's name");
    if (Window1::singleMethodCalled) Fail("a single check left the single-check flag set");
    if (Window1::singleMethodOutput.empty()) Fail("a single check left no output");
    Render(Window1::singleMethodOutput);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication* app = new QApplication(*argc, *argv);
  (void)app;
  fw::testing::UseVirtualClock();
  wordlists::SetResourcesFolderForTests(QStringLiteral(QUILLORA_SOURCE_RESOURCES));
  w = Window1::Instance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fw::Text text =
      fw::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  w->inputtext->SetText(text);
  const fw::Text before = w->inputtext->GetText();

  RunSteps(kFullRun);
  RunSteps(kFrequencyRun);
  RunSteps(kUncalled);
  RunSingleChecks();

  if (w->inputtext->GetText() != before) Fail("the input area was changed");
  return 0;
}
