// Cost of the paragraph-level checks on generated essays of 1k, 10k and 100k
// words, each as one run step on the prepared text.
#include "bench_support.h"

namespace {

QUILLORA_RUN_STEP_BENCHMARK(ParagraphLength);
QUILLORA_RUN_STEP_BENCHMARK(DoubleTransitionals);
QUILLORA_RUN_STEP_BENCHMARK(TopicSentence);
QUILLORA_RUN_STEP_BENCHMARK(LonelyTransitionals);

}  // namespace

QUILLORA_BENCHMARK_MAIN();
