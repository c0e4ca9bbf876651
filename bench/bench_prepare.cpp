// Cost of preparing generated essays of 1k, 10k and 100k words, and of
// preparing texts of hostile shapes at n and 4n units: one paragraph of
// thousands of sentences, thousands of one-line paragraphs, abbreviations and
// initials packed into one paragraph, long runs of carets, tildes and
// periods. At the end the 4n/n ratio of each shape is printed; a
// preparation that grows linearly gives about 4.
#include <cstdio>
#include <map>
#include <vector>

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

fw::Text Repeat(const char* unit, int64_t n) {
  const fw::Text u = fw::FromUtf8(unit);
  fw::Text out;
  out.reserve(u.size() * static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) out += u;
  return out;
}

fw::Text Sentences(int64_t n) { return Repeat("The results of the study were clear in this case. ", n); }
fw::Text OneLineParagraphs(int64_t n) { return Repeat("A short paragraph of one line.\n", n); }
fw::Text Abbreviations(int64_t n) {
  return Repeat("Mr. J. K. Smith met Dr. A. A. Lee e.g. at the U.S.A. dept. vs. the Inc. "
                "(p. 4) et. al. et al. i.e. no. a. b. c. fig. St. B.C.E. ... ",
                n);
}
fw::Text MarkRuns(int64_t n) {
  const fw::Text carets(static_cast<size_t>(n), U'^');
  const fw::Text tildes(static_cast<size_t>(n), U'~');
  const fw::Text periods(static_cast<size_t>(n), U'.');
  return carets + U" " + tildes + U" " + periods + U" " + carets + tildes + periods + U"\n" +
         periods;
}

struct Shape {
  const char* name;
  fw::Text (*make)(int64_t n);
  int64_t n;
};

const std::vector<Shape> kShapes = {
    {"sentences", &Sentences, 2000},
    {"one-line paragraphs", &OneLineParagraphs, 4000},
    {"abbreviations", &Abbreviations, 500},
    {"mark runs", &MarkRuns, 20000},
};

// state.range(0): the shape; state.range(1): 1 for n units, 4 for 4n.
void BM_PrepareHostile(benchmark::State& state) {
  const Shape& shape = kShapes[static_cast<size_t>(state.range(0))];
  Window1* w = Window1::Instance();
  const fw::Text text = shape.make(shape.n * state.range(1));
  w->inputtext->SetText(text);
  for (auto _ : state) {
    const fw::Text prepared = w->cleanthetext();
    benchmark::DoNotOptimize(prepared.data());
  }
  state.SetLabel(shape.name);
  state.counters["chars"] = static_cast<double>(text.size());
  state.counters["shape"] = static_cast<double>(state.range(0));
  state.counters["times"] = static_cast<double>(state.range(1));
}

BENCHMARK(BM_PrepareHostile)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 4}})
    ->Unit(benchmark::kMillisecond);

// Console output plus each shape's 4n/n ratio of the real times (of the
// medians when the runs are repeated).
class RatioReporter : public bench::TimeTakingReporter {
 public:
  void Take(const Run& run, double realTime) override {
    const auto shape = run.counters.find("shape");
    const auto times = run.counters.find("times");
    if (shape == run.counters.end() || times == run.counters.end()) return;
    ms_[static_cast<int>(shape->second.value)][static_cast<int>(times->second.value)] = realTime;
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (auto& [shape, byTimes] : ms_)
      if (byTimes.count(1) && byTimes.count(4) && byTimes[1] > 0)
        std::printf("ratio 4n/n, %s: %.2f\n", kShapes[static_cast<size_t>(shape)].name,
                    byTimes[4] / byTimes[1]);
  }

 private:
  std::map<int, std::map<int, double>> ms_;
};

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  return bench::Main(argc, argv, &reporter);
}
