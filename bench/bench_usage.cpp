// Cost of the usage checks on generated essays of 1k, 10k and 100k words,
// each run as one step of a run on the prepared essay.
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
  Window1::workingtext.clear();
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

void BM_WhichVsThat(benchmark::State& s) { RunAnalyzer(s, &Window1::WhichVsThat); }
void BM_ThisIssue(benchmark::State& s) { RunAnalyzer(s, &Window1::ThisIssue); }
void BM_Contractions(benchmark::State& s) { RunAnalyzer(s, &Window1::Contractions); }
void BM_MayVsMightHave(benchmark::State& s) { RunAnalyzer(s, &Window1::MayVsMightHave); }
void BM_NumbersIssue(benchmark::State& s) { RunAnalyzer(s, &Window1::NumbersIssue); }
void BM_PronounCohesion(benchmark::State& s) { RunAnalyzer(s, &Window1::PronounCohesion); }

BENCHMARK(BM_WhichVsThat)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThisIssue)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Contractions)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MayVsMightHave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumbersIssue)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PronounCohesion)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
