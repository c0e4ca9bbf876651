// Cost of preparing generated essays of 1k, 10k and 100k words.
#include "bench_support.h"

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

BENCHMARK(BM_Prepare)->Apply(bench::EssaySizes);

}  // namespace

QUILLORA_BENCHMARK_MAIN();
