// Compute cost of a full run without its pauses, on generated essays of 1k,
// 10k and 100k words: the text preparation, the twenty analyzers in the
// full run's order, and the first page shown with its title in bold. The
// essay is pasted outside the timed part. At the end the ratio of the 100k
// to the 10k cost is printed; a cost that grows linearly gives about 10.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "app/quillora.h"
#include "bench_support.h"
#include "commands/run_control.h"
#include "core/window1.h"
#include "core/wordlists.h"
#include "essay_gen.h"
#include "framework/scheduler.h"

namespace {

using Step = void (Window1::*)();


const fw::Text& Essay(int64_t words) {
  static std::map<int64_t, fw::Text> cache;
  auto it = cache.find(words);
  if (it == cache.end()) it = cache.emplace(words, bench::GenerateEssay(words)).first;
  return it->second;
}

void FullRunWithoutPauses(benchmark::State& state) {
  Window1* w = Window1::Instance();
  size_t pages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w->inputtext->SetText(Essay(state.range(0)));
    Window1::ResetSharedState();
    w->results.clear();
    w->resultsIndex = 0;
    state.ResumeTiming();

    Window1::workingtext = w->cleanthetext();
    w->currentAlgortihm = U" ";
    for (Step s : commands::FullRunOrder()) (w->*s)();
    if (!w->results.empty()) commands::ShowFirstPage(*w);
    pages = w->results.size();
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["words"] = static_cast<double>(state.range(0));
}

BENCHMARK(FullRunWithoutPauses)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Console output plus the 100k/10k ratio of the real times (of the medians
// when the runs are repeated).
class RatioReporter : public bench::TimeTakingReporter {
 public:
  void Take(const Run& run, double realTime) override {
    const auto words = run.counters.find("words");
    if (words != run.counters.end()) msPerRun_[static_cast<int64_t>(words->second.value)] = realTime;
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (msPerRun_.count(10000) && msPerRun_.count(100000) && msPerRun_[10000] > 0)
      std::printf("ratio 100k/10k: %.2f\n", msPerRun_[100000] / msPerRun_[10000]);
  }

 private:
  std::map<int64_t, double> msPerRun_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // Virtual clock: the usage message is recorded instead of waiting for a
  // writer, and a yield on the main fiber is a counter.
  fw::testing::UseVirtualClock();
  wordlists::SetResourcesFolderForTests(QUILLORA_INSTALLED_RESOURCES);
  CreateApplicationObject();
  Window1::Instance();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
