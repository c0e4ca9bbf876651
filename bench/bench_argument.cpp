// Cost of the argument analyzers on generated essays of 1k, 10k and 100k
// words: counter-arguments, synthesis of sources, paragraph endings.
#include "bench_support.h"

namespace {

QUILLORA_RUN_STEP_BENCHMARK(CounterArgument);
QUILLORA_RUN_STEP_BENCHMARK(Synthesis);
QUILLORA_RUN_STEP_BENCHMARK(ParagraphEndings);

}  // namespace

QUILLORA_BENCHMARK_MAIN();
