#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# normal build, then a two-minute fuzz run of the analysis, then the suite
# again built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
# At most four parallel jobs: CI has two cores, a shared machine more.
jobs="$(nproc)"
[ "$jobs" -gt 4 ] && jobs=4

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

scripts/fuzz.sh 120

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUILLORA_SANITIZE=ON -DQUILLORA_BENCH=OFF
cmake --build build-asan -j"$jobs"
# Qt keeps some allocations until exit on purpose: no leak report. Any
# other finding of either sanitizer fails the test.
(cd build-asan && ASAN_OPTIONS=detect_leaks=0:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j"$jobs")
