// Feeds arbitrary bytes through one path of the analysis per input. The
// first byte, modulo the number of paths, picks the path in the order of
// Paths() below (QUILLORA_FUZZ_PATHS=1 lists them); the rest of the input is
// read as a writer's text (UTF-8, invalid bytes becoming U+FFFD):
//   - text preparation alone;
//   - one analyzer as a step of a run, on the prepared text;
//   - one analyzer as a single check;
//   - one run order: a worker thread's own body (full run, frequency report
//     or a group run) after the text preparation its launcher does;
//   - the rendering of one result page: the text is the page as an analyzer
//     stores it, marks and carets included.
// Each input does only its own path, so that the fuzzer tries many inputs a
// second; the window, the application object and the word lists are made
// once and kept.
//
// Besides the sanitizers' own findings it checks what must hold for any
// text: the input area is left exactly as it was, a single check clears the
// running analyzer's name and the single-check flag and leaves an output,
// and the rendered output keeps no caret.
#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/quillora.h"
#include "core/window1.h"
#include "core/wordlists.h"
#include "framework/scheduler.h"
#include "framework/text.h"

namespace {

using Method = void (Window1::*)();

// How an analyzer runs as a single check.
enum class Single {
  None,           // it has no single-check command
  Self,           // it prepares an empty prepared text itself
  CommandPrepares  // its command prepares the text before calling it
};

struct Analyzer {
  const char* name;
  Method run;
  Single single;
};

// Every analyzer.
const std::vector<Analyzer> kAnalyzers = {
    {"ParagraphLength", &Window1::ParagraphLength, Single::Self},
    {"SentenceLength", &Window1::SentenceLength, Single::Self},
    {"DoubleTransitionals", &Window1::DoubleTransitionals, Single::Self},
    {"TopicSentence", &Window1::TopicSentence, Single::Self},
    {"PoorlyStructured", &Window1::PoorlyStructured, Single::Self},
    {"FakeTransitionals", &Window1::FakeTransitionals, Single::Self},
    {"LonelyTransitionals", &Window1::LonelyTransitionals, Single::Self},
    {"SentenceStarter", &Window1::SentenceStarter, Single::Self},
    {"WhichVsThat", &Window1::WhichVsThat, Single::Self},
    {"ThisIssue", &Window1::ThisIssue, Single::Self},
    {"FakeFriend", &Window1::FakeFriend, Single::Self},
    {"Contractions", &Window1::Contractions, Single::Self},
    {"SymbolsIssues", &Window1::SymbolsIssues, Single::Self},
    {"CounterArgument", &Window1::CounterArgument, Single::Self},
    {"InclusiveTerms", &Window1::InclusiveTerms, Single::Self},
    {"MayVsMightHave", &Window1::MayVsMightHave, Single::Self},
    {"PronounCohesion", &Window1::PronounCohesion, Single::Self},
    {"NumbersIssue", &Window1::NumbersIssue, Single::Self},
    {"ReferenceCoordination", &Window1::ReferenceCoordination, Single::Self},
    {"ReferencingIssues1", &Window1::ReferencingIssues1, Single::Self},
    {"ReferencingIssues2", &Window1::ReferencingIssues2, Single::Self},
    {"Synthesis", &Window1::Synthesis, Single::Self},
    {"ParagraphEndings", &Window1::ParagraphEndings, Single::CommandPrepares},
    {"ChoppySentences", &Window1::ChoppySentences, Single::Self},
    // No thread and no command calls it.
    {"QuestionMarkIssues", &Window1::QuestionMarkIssues, Single::None},
};

struct RunOrder {
  const char* name;
  fw::Thread Window1::*thread;
};

// The worker threads whose bodies call analyzers in the program's orders.
const std::vector<RunOrder> kRunOrders = {
    {"full run", &Window1::ProgressThread},
    {"frequency report", &Window1::QFThread},
    {"paragraph group", &Window1::ParagraphAnalyzeThread},
    {"sentence group", &Window1::SentenceAnalyzeThread},
    {"wording group", &Window1::WordingAnalyzeThread},
    {"reference group", &Window1::ReferenceAnalyzeThread},
    {"textual group", &Window1::TextualAnalyzeThread},
};

enum class Kind { Prepare, Step, SingleCheck, Run, Render };

struct Path {
  Kind kind;
  size_t index;  // into kAnalyzers or kRunOrders
  std::string name;
};

// The paths a first byte selects, in selector order.
const std::vector<Path>& Paths() {
  static const std::vector<Path> paths = [] {
    std::vector<Path> p;
    p.push_back({Kind::Prepare, 0, "text preparation"});
    p.push_back({Kind::Render, 0, "rendering of a page"});
    for (size_t i = 0; i < kRunOrders.size(); ++i)
      p.push_back({Kind::Run, i, std::string(kRunOrders[i].name)});
    for (size_t i = 0; i < kAnalyzers.size(); ++i)
      p.push_back({Kind::Step, i, std::string(kAnalyzers[i].name) + " as a run step"});
    for (size_t i = 0; i < kAnalyzers.size(); ++i)
      if (kAnalyzers[i].single != Single::None)
        p.push_back({Kind::SingleCheck, i, std::string(kAnalyzers[i].name) + " as a single check"});
    return p;
  }();
  return paths;
}

Window1* w = nullptr;

// The path of the current input, for the report of a failure.
const char* g_where = "start-up";

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_analysis: %s (%s)\n", what, g_where);
  std::abort();
}

// What a run's launcher leaves before its thread starts: no pages, no
// whole-run texts, the prepared text of the input area.
void PrepareRun() {
  Window1::ResetSharedState();
  w->results.clear();
  w->resultsIndex = 0;
  w->currentAlgortihm.clear();
  Window1::workingtext = w->cleanthetext();
}

// Shows a page the way the timers show one: marks read back, then the caret
// spans in bold.
void Render(const fw::Text& page) {
  w->outputtext->SetText(page);
  w->goresults();
  w->Bolding();
  for (char32_t c : w->outputtext->GetText())
    if (c == U'^') Fail("a caret is left in the rendered output");
}

void RunPath(const Path& path, const fw::Text& text) {
  if (path.kind == Kind::Render) {
    Render(text);
    return;
  }

  w->inputtext->SetText(text);
  const fw::Text before = w->inputtext->GetText();
  switch (path.kind) {
    case Kind::Prepare:
      Window1::workingtext = w->cleanthetext();
      break;
    case Kind::Step:
      PrepareRun();
      w->currentAlgortihm = U" ";
      (w->*kAnalyzers[path.index].run)();
      break;
    case Kind::SingleCheck: {
      // What a single-check command leaves before it calls its analyzer,
      // with the prepared text empty as after start-up or a clear. The
      // commands themselves are not called: each starts a worker thread,
      // and a freed thread stack keeps its AddressSanitizer poison, which
      // shows later as a false stack-buffer-underflow wherever that memory
      // is mapped again (a font file, for one).
      const Analyzer& a = kAnalyzers[path.index];
      Window1::ResetSharedState();
      w->currentAlgortihm = U"check";
      Window1::singleMethodCalled = true;
      if (a.single == Single::CommandPrepares) w->FillWorkingText();
      (w->*a.run)();
      if (!w->currentAlgortihm.empty()) Fail("a single check left the running analyzer's name");
      if (Window1::singleMethodCalled) Fail("a single check left the single-check flag set");
      if (Window1::singleMethodOutput.empty()) Fail("a single check left no output");
      break;
    }
    case Kind::Run:
      // The thread's body runs on the main fiber: its pauses pass in
      // virtual time and deliver no timer tick.
      PrepareRun();
      (w->*kRunOrders[path.index].thread).Run();
      break;
    case Kind::Render:
      break;
  }
  if (w->inputtext->GetText() != before) Fail("the input area was changed");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication* app = new QApplication(*argc, *argv);
  (void)app;
  fw::testing::UseVirtualClock();
  wordlists::SetResourcesFolderForTests(QStringLiteral(QUILLORA_SOURCE_RESOURCES));
  CreateApplicationObject();
  w = Window1::Instance();
  // QUILLORA_FUZZ_PATHS=1 lists the paths with their selector values.
  if (const char* list = std::getenv("QUILLORA_FUZZ_PATHS"); list && *list == '1') {
    for (size_t i = 0; i < Paths().size(); ++i) std::printf("%zu\t%s\n", i, Paths()[i].name.c_str());
    std::fflush(stdout);
    std::_Exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Path& path = Paths()[data[0] % Paths().size()];
  g_where = path.name.c_str();
  RunPath(path, fw::FromUtf8(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)));
  return 0;
}
