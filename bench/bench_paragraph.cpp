// Cost of the paragraph-level checks on generated essays of 1k, 10k and 100k
// words, each as one run step on the prepared text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include <cstdlib>

#include "core/window1.h"
#include "core/wordlists.h"
#include "essay_gen.h"

namespace {

using Analyzer = void (Window1::*)();

void RunCheck(benchmark::State& state, Analyzer check) {
  Window1* w = Window1::Instance();
  w->inputtext->SetText(bench::GenerateEssay(state.range(0)));
  const fw::Text prepared = w->cleanthetext();
  int64_t pages = 0;
  for (auto _ : state) {
    Window1::workingtext = prepared;
    w->results.clear();
    Window1::QFResultTxt.clear();
    Window1::ProcessEverythingTextResult.clear();
    Window1::singleMethodCalled = false;
    (w->*check)();
    pages += static_cast<int64_t>(w->results.size());
  }
  state.counters["chars"] = static_cast<double>(prepared.size());
  state.counters["pages"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kAvgIterations);
}

void BM_ParagraphLength(benchmark::State& state) { RunCheck(state, &Window1::ParagraphLength); }
void BM_DoubleTransitionals(benchmark::State& state) { RunCheck(state, &Window1::DoubleTransitionals); }
void BM_TopicSentence(benchmark::State& state) { RunCheck(state, &Window1::TopicSentence); }
void BM_LonelyTransitionals(benchmark::State& state) { RunCheck(state, &Window1::LonelyTransitionals); }

BENCHMARK(BM_ParagraphLength)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoubleTransitionals)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopicSentence)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LonelyTransitionals)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // The installed word lists, as the program finds them beside itself.
  wordlists::SetResourcesFolderForTests(QString(QUILLORA_INSTALLED_RESOURCES));
  wordlists::ResetForTests();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
