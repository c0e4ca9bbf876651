// Cost of the argument analyzers on generated essays of 1k, 10k and 100k
// words: counter-arguments, synthesis of sources, paragraph endings.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

#include "core/window1.h"
#include "core/wordlists.h"
#include "essay_gen.h"

namespace {

void RunAnalyzer(benchmark::State& state, void (Window1::*analyzer)()) {
  Window1* w = Window1::Instance();
  wordlists::SetResourcesFolderForTests(QString(QUILLORA_INSTALLED_RESOURCES));
  wordlists::ResetForTests();
  Window1::ResetSharedState();
  w->inputtext->SetText(bench::GenerateEssay(state.range(0)));
  const fw::Text prepared = w->cleanthetext();
  for (auto _ : state) {
    Window1::workingtext = prepared;
    w->results.clear();
    Window1::QFResultTxt.clear();
    Window1::ProcessEverythingTextResult.clear();
    Window1::singleMethodCalled = false;
    (w->*analyzer)();
    benchmark::DoNotOptimize(w->results.data());
  }
  state.counters["pages"] = static_cast<double>(w->results.size());
}

void BM_CounterArgument(benchmark::State& state) { RunAnalyzer(state, &Window1::CounterArgument); }
void BM_Synthesis(benchmark::State& state) { RunAnalyzer(state, &Window1::Synthesis); }
void BM_ParagraphEndings(benchmark::State& state) { RunAnalyzer(state, &Window1::ParagraphEndings); }

BENCHMARK(BM_CounterArgument)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synthesis)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParagraphEndings)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
