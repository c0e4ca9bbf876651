#!/usr/bin/env bash
# Builds the libFuzzer target of the analysis with clang in build-fuzz and
# runs it over a copy of tests/fuzz/corpus (the kept corpus is not changed).
# Exits non-zero when the fuzzer finds a crash, a sanitizer report or a
# broken invariant; the failing input is left in build-fuzz/artifacts/.
#
#   scripts/fuzz.sh [seconds]        default 120
#   FUZZ_JOBS=n                      parallel fuzzing processes (default 1)
#   BUILD_JOBS=n                     parallel compile jobs (default nproc)
#   FUZZ_KEEP=1                      merge new corpus entries back into
#                                    tests/fuzz/corpus after a clean run
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
jobs="${FUZZ_JOBS:-1}"
build=build-fuzz

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is missing (scripts/deps.sh)" >&2; exit 2; }
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLORA_FUZZ=ON -DQUILLORA_TESTS=OFF -DQUILLORA_BENCH=OFF >/dev/null
cmake --build "$build" -j"${BUILD_JOBS:-$(nproc)}" --target fuzz_analysis
fuzzer="$build/tests/fuzz/fuzz_analysis"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r tests/fuzz/corpus "$work/corpus"
mkdir -p "$build/artifacts"

export QT_QPA_PLATFORM=offscreen
# Qt keeps a few objects until exit; leaks are not what this run looks for
# (libFuzzer's -detect_leaks=0 below: its own check would run again every
# input after which more memory is held than before).
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

parallel=()
# Parallel processes write their logs to fuzz-<n>.log in the current folder.
[ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
status=0
# -entropic_scale_per_exec_time=1: inputs that run fast get more of the
# mutations, so that a few long run-order inputs do not take the run's time.
(cd "$work" && "$OLDPWD/$fuzzer" corpus -max_total_time="$seconds" -max_len=4096 -timeout=60 \
  -rss_limit_mb=4096 -detect_leaks=0 -entropic_scale_per_exec_time=1 -print_final_stats=1 \
  -artifact_prefix="$OLDPWD/$build/artifacts/" "${parallel[@]}") || status=$?
[ "$jobs" -gt 1 ] && cat "$work"/fuzz-*.log 2>/dev/null | grep -E "ERROR|SUMMARY|fuzz_analysis:" || true

if [ "$status" -ne 0 ]; then
  echo "fuzz.sh: the fuzzer failed (exit $status); inputs in $build/artifacts/" >&2
  exit "$status"
fi
if [ "${FUZZ_KEEP:-0}" = 1 ]; then
  "$fuzzer" -merge=1 tests/fuzz/corpus "$work/corpus" >/dev/null 2>&1
fi
echo "fuzz.sh: no failure in ${seconds}s"
