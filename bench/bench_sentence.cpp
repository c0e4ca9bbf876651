// Run steps of the sentence-level checks on generated essays of 1k, 10k and
// 100k words. The essay is prepared once, outside the timed loop; every
// iteration starts from the same prepared text and empty outputs.
#include "bench_support.h"

namespace {

using bench::RunStep;

BENCHMARK_CAPTURE(RunStep, SentenceLength, &Window1::SentenceLength)->Apply(bench::EssaySizes);
BENCHMARK_CAPTURE(RunStep, PoorlyStructured, &Window1::PoorlyStructured)->Apply(bench::EssaySizes);
BENCHMARK_CAPTURE(RunStep, SentenceStarter, &Window1::SentenceStarter)->Apply(bench::EssaySizes);
BENCHMARK_CAPTURE(RunStep, ChoppySentences, &Window1::ChoppySentences)->Apply(bench::EssaySizes);

}  // namespace

QUILLORA_BENCHMARK_MAIN();
