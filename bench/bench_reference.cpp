// Cost of the reference and punctuation analyzers on generated essays of 1k,
// 10k and 100k words, each as one run step on the prepared text.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

#include "core/window1.h"
#include "essay_gen.h"

namespace {

// The generated essay ends with a short reference list; a few more entries
// make it long enough for the reference coordination check to examine it.
fw::Text EssayWithLongReferenceList(int64_t words) {
  fw::Text essay = bench::GenerateEssay(words);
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

void RunAnalyzer(benchmark::State& state, void (Window1::*analyzer)()) {
  Window1* w = Window1::Instance();
  Window1::ResetSharedState();
  w->inputtext->SetText(EssayWithLongReferenceList(state.range(0)));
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
  state.counters["blockChars"] = static_cast<double>(Window1::ProcessEverythingTextResult.size());
}

void BM_ReferencingIssues1(benchmark::State& s) { RunAnalyzer(s, &Window1::ReferencingIssues1); }
void BM_ReferencingIssues2(benchmark::State& s) { RunAnalyzer(s, &Window1::ReferencingIssues2); }
void BM_ReferenceCoordination(benchmark::State& s) {
  RunAnalyzer(s, &Window1::ReferenceCoordination);
}
void BM_SymbolsIssues(benchmark::State& s) { RunAnalyzer(s, &Window1::SymbolsIssues); }
void BM_QuestionMarkIssues(benchmark::State& s) { RunAnalyzer(s, &Window1::QuestionMarkIssues); }

BENCHMARK(BM_ReferencingIssues1)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferencingIssues2)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceCoordination)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymbolsIssues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuestionMarkIssues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
