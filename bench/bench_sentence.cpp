// Run steps of the sentence-level checks on generated essays of 1k, 10k and
// 100k words. The essay is prepared once, outside the timed loop; every
// iteration starts from the same prepared text and empty outputs.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>

#include "core/window1.h"
#include "essay_gen.h"

namespace {

const Text& PreparedEssay(int64_t words) {
  static std::map<int64_t, Text> cache;
  auto it = cache.find(words);
  if (it != cache.end()) return it->second;
  Window1* w = Window1::Instance();
  w->inputtext->SetText(bench::GenerateEssay(words));
  return cache.emplace(words, w->cleanthetext()).first->second;
}

void RunStep(benchmark::State& state, void (Window1::*analyzer)()) {
  Window1* w = Window1::Instance();
  const Text prepared = PreparedEssay(state.range(0));
  for (auto _ : state) {
    Window1::workingtext = prepared;
    w->results.clear();
    Window1::QFResultTxt.clear();
    Window1::ProcessEverythingTextResult.clear();
    Window1::singleMethodCalled = false;
    (w->*analyzer)();
    benchmark::DoNotOptimize(w->results.size());
  }
}

}  // namespace

BENCHMARK_CAPTURE(RunStep, SentenceLength, &Window1::SentenceLength)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStep, PoorlyStructured, &Window1::PoorlyStructured)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStep, SentenceStarter, &Window1::SentenceStarter)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStep, ChoppySentences, &Window1::ChoppySentences)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
