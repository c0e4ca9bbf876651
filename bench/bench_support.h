// What the benchmark programs of the analyzer groups share: the essay sizes,
// generated essays prepared once per program, one analyzer timed as a run
// step on a prepared essay, and the program's main (offscreen application,
// installed word lists).
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "core/window1.h"
#include "core/wordlists.h"
#include "essay_gen.h"

namespace bench {

using Analyzer = void (Window1::*)();
using EssayMaker = fw::Text (*)(int64_t words);

// Every benchmark runs on essays of 1k, 10k and 100k words.
inline void EssaySizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

inline fw::Text PlainEssay(int64_t words) { return GenerateEssay(words); }

// The generated essay ends with a short reference list; a few more entries
// make it long enough for the reference coordination check to examine it.
inline fw::Text EssayWithLongReferenceList(int64_t words) {
  fw::Text essay = GenerateEssay(words);
  const char* more[] = {"Adams, P. (2011). Reading in class. Press.",
                        "Baker, L. (2014). Writing habits. Review, 2, 4-9.",
                        "Clark, S. (2009). Study skills. Books.",
                        "Smith, J. (2017). Later work on learning. Journal of Study, 5(1), 1-4.",
                        "Jones, A. (2020). Data revisited. Press.",
                        "Young, T. (2003). Early findings. Journal, 1, 2-3."};
  for (const char* line : more) {
    essay += U"\n\n";
    essay += fw::FromUtf8(line);
  }
  return essay;
}

// The essay `make` writes for `words` words, as the run prepares it. Each one
// is prepared once per program: preparing depends on the input text alone.
inline const fw::Text& PreparedEssay(int64_t words, EssayMaker make = &PlainEssay) {
  static std::map<std::pair<EssayMaker, int64_t>, fw::Text> cache;
  const auto key = std::make_pair(make, words);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  Window1* w = Window1::Instance();
  w->inputtext->SetText(make(words));
  return cache.emplace(key, w->cleanthetext()).first->second;
}

// One analyzer as one run step on the prepared essay of state.range(0)
// words. Every iteration starts from the same working text and empty
// outputs; the counters tell the text's length and what the last step left.
inline void RunStep(benchmark::State& state, Analyzer analyzer, EssayMaker make = &PlainEssay) {
  Window1* w = Window1::Instance();
  Window1::ResetSharedState();
  const fw::Text& prepared = PreparedEssay(state.range(0), make);
  for (auto _ : state) {
    Window1::workingtext = prepared;
    w->results.clear();
    Window1::QFResultTxt.clear();
    Window1::ProcessEverythingTextResult.clear();
    Window1::singleMethodCalled = false;
    (w->*analyzer)();
    benchmark::DoNotOptimize(w->results.data());
  }
  state.counters["chars"] = static_cast<double>(prepared.size());
  state.counters["pages"] = static_cast<double>(w->results.size());
  state.counters["blockChars"] = static_cast<double>(Window1::ProcessEverythingTextResult.size());
}

// The word lists installed with the program, read before any benchmark so
// that no timed step reads a file.
inline void LoadInstalledWordLists() {
  wordlists::SetResourcesFolderForTests(QString(QUILLORA_INSTALLED_RESOURCES));
  wordlists::ResetForTests();
  wordlists::CAwords();
  wordlists::thisexceptions();
  wordlists::inclusiveTxt();
  wordlists::LonelyTransitionals();
  wordlists::FakeTransitionals();
}

// Console output that also hands each benchmark's real time to Take: that of
// a plain run, or the median when the runs are repeated.
class TimeTakingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration ? r.iterations > 0 : r.aggregate_name == "median")
        Take(r, r.GetAdjustedRealTime());
  }

 protected:
  virtual void Take(const Run& run, double realTime) = 0;
};

// The program's main; the reporter, when given, replaces the console one.
inline int Main(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  LoadInstalledWordLists();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (reporter)
    benchmark::RunSpecifiedBenchmarks(reporter);
  else
    benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench

#define QUILLORA_BENCHMARK_MAIN() \
  int main(int argc, char** argv) { return bench::Main(argc, argv); }

// BM_<X>: the analyzer Window1::X as a run step at every essay size; an
// optional essay maker replaces the plain generated essay.
#define QUILLORA_RUN_STEP_BENCHMARK(X, ...)                                      \
  void BM_##X(benchmark::State& state) {                                         \
    bench::RunStep(state, &Window1::X __VA_OPT__(, ) __VA_ARGS__);               \
  }                                                                              \
  BENCHMARK(BM_##X)->Apply(bench::EssaySizes)
