// Cost of the usage checks on generated essays of 1k, 10k and 100k words,
// each run as one step of a run on the prepared essay.
#include "bench_support.h"

namespace {

QUILLORA_RUN_STEP_BENCHMARK(WhichVsThat);
QUILLORA_RUN_STEP_BENCHMARK(ThisIssue);
QUILLORA_RUN_STEP_BENCHMARK(Contractions);
QUILLORA_RUN_STEP_BENCHMARK(MayVsMightHave);
QUILLORA_RUN_STEP_BENCHMARK(NumbersIssue);
QUILLORA_RUN_STEP_BENCHMARK(PronounCohesion);

}  // namespace

QUILLORA_BENCHMARK_MAIN();
