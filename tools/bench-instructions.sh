#!/usr/bin/env bash
# Instructions one iteration of a benchmark executes, counted by callgrind:
# unlike its time, the count does not move with the machine's load (for the
# same build on the same kind of processor). The library runs a benchmark
# several times, with more iterations each time; an iteration's cost is the
# difference between two runs divided by the difference of their
# iterations, so a run's set-up and the first run's one-time work fall out.
# Prints that figure for each pair of consecutive runs after the first: the
# first run is the warm-up, since its one-time work (fonts, caches, the first
# windows) can outweigh the extra iterations of the second run and make the
# first pair's difference meaningless, even negative. A slow benchmark needs
# a longer minimum time (seconds of its time under callgrind) to get three
# runs. A benchmark of several arguments is counted one argument at a time:
# its name with the argument (BM_OpenCaseInFolder/1000).
#   bash tools/bench-instructions.sh build/bench/bench_tax BM_EstimatePartyTaxes [min_time]
set -euo pipefail
program=$1 name=$2 min_time=${3:-0.5}
function=${name%%/*}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# callgrind dumps after a function only when given its whole name.
symbol=$(nm -C "$program" | sed -n "s/^[0-9a-f]* [tTW] \\(.*\\b$function(benchmark::State&)\\)\$/\\1/p" | head -1)
[[ -n $symbol ]] || { echo "$function: no such benchmark function in $program" >&2; exit 1; }
valgrind --tool=callgrind --callgrind-out-file="$out/cg" --collect-atstart=no \
  --toggle-collect="$symbol" --dump-after="$symbol" \
  "$program" --benchmark_filter="^$name(/|\$)" --benchmark_min_time="$min_time" --benchmark_repetitions=1 --v=2 \
  >"$out/log" 2>&1 || { cat "$out/log" >&2; exit 1; }
mapfile -t iters < <(grep -o "Running $name[^ ]* for [0-9]*" "$out/log" | grep -o '[0-9]*$')
counts=()
for ((k = 1; k <= ${#iters[@]}; ++k)); do
  counts+=("$(awk '/^totals:/ {print $2}' "$out/cg.$k")")
done
n=${#iters[@]}
((n >= 3)) || { echo "$name: $n run(s), the first a warm-up; give a longer minimum time" >&2; exit 1; }
for ((k = 2; k < n; ++k)); do
  awk -v i1="${iters[k-1]}" -v i2="${iters[k]}" -v c1="${counts[k-1]}" -v c2="${counts[k]}" -v name="$name" \
    'BEGIN { printf "%s: %.0f instructions an iteration (runs of %d and %d iterations)\n", name, (c2 - c1) / (i2 - i1), i1, i2 }'
done
