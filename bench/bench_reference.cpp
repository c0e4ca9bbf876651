// Cost of the reference and punctuation analyzers on generated essays of 1k,
// 10k and 100k words, each as one run step on the prepared text. The essays
// carry a longer reference list than the plain generated ones.
#include "bench_support.h"

namespace {

QUILLORA_RUN_STEP_BENCHMARK(ReferencingIssues1, &bench::EssayWithLongReferenceList);
QUILLORA_RUN_STEP_BENCHMARK(ReferencingIssues2, &bench::EssayWithLongReferenceList);
QUILLORA_RUN_STEP_BENCHMARK(ReferenceCoordination, &bench::EssayWithLongReferenceList);
QUILLORA_RUN_STEP_BENCHMARK(SymbolsIssues, &bench::EssayWithLongReferenceList);
QUILLORA_RUN_STEP_BENCHMARK(QuestionMarkIssues, &bench::EssayWithLongReferenceList);

}  // namespace

QUILLORA_BENCHMARK_MAIN();
