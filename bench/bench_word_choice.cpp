// Cost of the word-choice checks on generated essays of 1k, 10k and 100k
// words, each run as one step of a run on the prepared essay.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include <cstdlib>

#include "core/window1.h"
#include "core/wordlists.h"
#include "essay_gen.h"

namespace {

using Analyzer = void (Window1::*)();

void RunAnalyzer(benchmark::State& state, Analyzer analyzer) {
  wordlists::SetResourcesFolderForTests(QString(QUILLORA_INSTALLED_RESOURCES));
  wordlists::ResetForTests();
  Window1* w = Window1::Instance();
  w->inputtext->SetText(bench::GenerateEssay(state.range(0)));
  const fw::Text prepared = w->cleanthetext();
  for (auto _ : state) {
    Window1::workingtext = prepared;
    w->results.clear();
    Window1::QFResultTxt.clear();
    Window1::ProcessEverythingTextResult.clear();
    Window1::singleMethodCalled = false;
    (w->*analyzer)();
  }
  state.counters["chars"] = static_cast<double>(prepared.size());
}

void BM_FakeTransitionals(benchmark::State& s) { RunAnalyzer(s, &Window1::FakeTransitionals); }
void BM_FakeFriend(benchmark::State& s) { RunAnalyzer(s, &Window1::FakeFriend); }
void BM_InclusiveTerms(benchmark::State& s) { RunAnalyzer(s, &Window1::InclusiveTerms); }

BENCHMARK(BM_FakeTransitionals)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FakeFriend)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InclusiveTerms)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
