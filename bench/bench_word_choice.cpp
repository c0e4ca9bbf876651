// Cost of the word-choice checks on generated essays of 1k, 10k and 100k
// words, each run as one step of a run on the prepared essay.
#include "bench_support.h"

namespace {

QUILLORA_RUN_STEP_BENCHMARK(FakeTransitionals);
QUILLORA_RUN_STEP_BENCHMARK(FakeFriend);
QUILLORA_RUN_STEP_BENCHMARK(InclusiveTerms);

}  // namespace

QUILLORA_BENCHMARK_MAIN();
