// Cost of preparing generated essays of 1k, 10k and 100k words.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

#include "core/window1.h"
#include "essay_gen.h"

namespace {

void BM_Prepare(benchmark::State& state) {
  Window1* w = Window1::Instance();
  const fw::Text essay = bench::GenerateEssay(state.range(0));
  w->inputtext->SetText(essay);
  int64_t chars = 0;
  for (auto _ : state) {
    const fw::Text prepared = w->cleanthetext();
    benchmark::DoNotOptimize(prepared.data());
    chars += fw::Len(essay);
  }
  state.SetItemsProcessed(chars);
  state.counters["chars"] = static_cast<double>(essay.size());
}

BENCHMARK(BM_Prepare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
