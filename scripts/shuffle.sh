#!/usr/bin/env bash
# usage: scripts/shuffle.sh [FIRST [LAST [PROGRAM...]]]
# Runs every test program that ctest knows (or only the named ones) in a
# shuffled order, once per random seed FIRST..LAST (default 1..40), on Qt's
# offscreen platform, so that a test that leaves shared state behind for a
# later one shows. Needs a built build/; prints each failing program and
# seed with its failed tests, and ends non-zero when any run failed.
set -uo pipefail
cd "$(dirname "$0")/../build" || { echo "no build/ folder: build first" >&2; exit 2; }
first="${1:-1}"
last="${2:-40}"
shift $(( $# > 2 ? 2 : $# ))
export QT_QPA_PLATFORM=offscreen

# The command line of each test, as ctest would run it.
mapfile -t commands < <(ctest -N -V | sed -n 's/^[0-9]*: Test command: //p')
failed=0
for cmd in "${commands[@]}"; do
  program="$(basename "${cmd%% *}")"
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$program"; then continue; fi
  bad=()
  for ((seed = first; seed <= last; seed++)); do
    log="$(mktemp)"
    # shellcheck disable=SC2086  # the command line is split as ctest splits it
    if ! $cmd --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1; then
      bad+=("$seed")
      echo "$program seed $seed FAILED:"
      grep -E '^\[  FAILED  \] [A-Za-z_.0-9/]+ \(' "$log" | sed 's/ ([0-9]* ms)$//; s/^/    /'
      grep -qE '^\[  FAILED  \]' "$log" || tail -5 "$log" | sed 's/^/    /'
      failed=1
    fi
    rm -f "$log"
  done
  if [ ${#bad[@]} -eq 0 ]; then
    echo "$program: seeds $first..$last passed"
  else
    echo "$program: failed with seeds ${bad[*]}"
  fi
done
exit "$failed"
