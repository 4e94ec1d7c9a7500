#!/usr/bin/env bash
# Runs a benchmark program once, briefly, to show that each of its benchmarks
# runs and gives a figure, not to measure: every benchmark a single iteration
# (or the minimum time or iteration count it sets itself), the memory
# benchmarks a few cycles instead of hundreds (PAX_BENCH_BRIEF). Fails, and
# names the benchmark, when one stopped with an error (its command was
# refused or showed a message, so it has no figure) or gave no line, and
# fails when the program stopped. ctest runs it on every benchmark program
# (label "bench"); tools/bench-readme.sh is the one that measures.
#
#   bash tools/bench-smoke.sh PROGRAM [--benchmark_filter=...]
#   bash tools/bench-smoke.sh --startup BUILD-FOLDER
#
# A filter leaves out the slowest cases of a benchmark (its largest
# arguments), never a benchmark function: each runs at least once.
# --startup starts the cold start-up program and its peer once each through
# tools/bench-startup.sh and fails unless each figure it prints is one.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

if [[ ${1:-} == --startup ]]; then
  out=$(bash "$here/bench-startup.sh" "$2" 1 2>&1)
  status=$?
  printf '%s\n' "$out"
  ((status == 0)) || { echo "FAILED: tools/bench-startup.sh stopped ($status)" >&2; exit 1; }
  # Each median a figure above zero (a program that printed none gives 0 or
  # nothing), and the ratio to the empty program a number.
  bad=$(awk '/median/ { for (i = 1; i <= NF; ++i) if ($i == "median" && !($(i + 1) + 0 > 0)) print }
    /^ratio/ && !/start to paint [0-9.]+, cpu [0-9.]+$/ { print }' <<<"$out")
  [[ -z $bad ]] || { printf 'FAILED: no figure in:\n%s\n' "$bad" >&2; exit 1; }
  exit 0
fi

prog=$1
shift
[[ -x $prog ]] || { echo "FAILED: no program $prog" >&2; exit 1; }
export PAX_BENCH_BRIEF=1
names=$("$prog" --benchmark_list_tests=true "$@" 2>/dev/null)
status=$?
((status == 0)) && [[ -n $names ]] || { echo "FAILED: $prog listed no benchmark ($status)" >&2; exit 1; }
# The console's lines (no colour: the names begin them).
out=$("$prog" --benchmark_min_time=0 --benchmark_color=false "$@" 2>&1)
status=$?
printf '%s\n' "$out"
# A benchmark's line: its name, then a time and its unit; one stopped with an
# error has "ERROR OCCURRED" in their place.
bad=$(awk -v names="$names" '
  BEGIN { n = split(names, list, "\n") }
  $2 ~ /^[0-9.e+-]+$/ && $3 ~ /^(ns|us|ms|s)$/ { figure[$1] = 1 }
  /ERROR OCCURRED/ { error[$1] = $0 }
  END {
    for (i = 1; i <= n; ++i) {
      if (list[i] == "") continue
      if (list[i] in error) print error[list[i]]
      else if (!(list[i] in figure)) print list[i] "   gave no figure"
    }
  }' <<<"$out")
if [[ -n $bad ]]; then
  printf 'FAILED: %s: these benchmarks gave no figure:\n%s\n' "$(basename "$prog")" "$bad" >&2
  exit 1
fi
((status == 0)) || { echo "FAILED: $(basename "$prog") stopped ($status)" >&2; exit 1; }
echo "every benchmark of $(basename "$prog") ($(grep -c . <<<"$names")) gave a figure"
