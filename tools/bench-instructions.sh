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
# first pair's difference meaningless, even negative. How many runs the
# library makes depends on how long an iteration takes (under callgrind, on
# a loaded machine, it can stop after two): with fewer than three runs the
# count is made again with four times the minimum time (seconds of its time
# under callgrind), up to three times.
#
# A benchmark whose iteration is slow, or whose runs have a fixed count of
# iterations, is counted call by call instead: --each FUNCTION counts each
# call of the function its iteration makes once (the first call is the
# warm-up), over three repetitions of the given minimum time.
#   bash tools/bench-instructions.sh build/bench/bench_tax BM_EstimatePartyTaxes [min_time]
#   bash tools/bench-instructions.sh build/bench/bench_startup Fit/Form14 0.001 --each ScaleTabbedForm
#
# A benchmark that stops with an error (SkipWithError: what it times was
# refused) gives no figure: the error is printed and the script fails.
set -euo pipefail
program=$1 name=$2 min_time=${3:-0.5} each=
if [[ ${4:-} == --each ]]; then each=${5:?--each needs a function}; fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# The toolkit's hash tables seeded alike in every run, so that a lookup
# takes the same steps from run to run.
export QT_HASH_SEED=0
# callgrind dumps after a function only when given its whole name.
function=${each:-${name%%/*}}
symbol=$(nm -C "$program" | grep -v '\[clone ' |
  sed -n "s/^[0-9a-f]* [tTW] \\(\\(.*[^A-Za-z0-9_]\\)\\?$function(.*)\\)\$/\\1/p" | head -1)
[[ -n $symbol ]] || { echo "$function: no such function in $program" >&2; exit 1; }
# A name with its arguments ("BM_x/chars:250") is that case alone.
filter="^$name(/|\$)"

run() {  # min_time repetitions: the benchmark under callgrind, one dump after each call of $symbol
  rm -f "$out"/cg*
  valgrind --tool=callgrind --callgrind-out-file="$out/cg" --collect-atstart=no \
    --toggle-collect="$symbol" --dump-after="$symbol" \
    "$program" --benchmark_filter="$filter" --benchmark_min_time="$1" --benchmark_repetitions="$2" --v=2 \
    >"$out/log" 2>&1 || { grep -F 'ERROR OCCURRED' "$out/log" >&2 || cat "$out/log" >&2; exit 1; }
  # A benchmark stopped with an error timed nothing worth a figure (what it
  # times was refused): say why and fail, whatever the program's exit.
  if grep -F 'ERROR OCCURRED' "$out/log" >&2; then exit 1; fi
}
total() { awk '/^totals:/ {print $2}' "$out/cg.$1"; }

if [[ -n $each ]]; then
  # Three repetitions: a slow iteration makes one call each.
  run "$min_time" 3
  n=$(ls "$out"/cg.* 2>/dev/null | wc -l)
  ((n >= 2)) || { echo "$name: $n call(s) of $function, the first a warm-up; give a longer minimum time" >&2; exit 1; }
  for ((k = 2; k <= n; ++k)); do
    echo "$name: $(total "$k") instructions a call of $function (call $k of $n)"
  done
  exit 0
fi

for attempt in 1 2 3 4; do
  run "$min_time" 1
  mapfile -t iters < <(grep -o "Running $name[^ ]* for [0-9]*" "$out/log" | grep -o '[0-9]*$')
  n=${#iters[@]}
  ((n >= 3)) && break
  ((attempt < 4)) || { echo "$name: $n run(s), the first a warm-up, at a minimum time of $min_time" >&2; exit 1; }
  min_time=$(awk -v t="$min_time" 'BEGIN { print t * 4 }')
done
for ((k = 2; k < n; ++k)); do
  awk -v i1="${iters[k-1]}" -v i2="${iters[k]}" -v c1="$(total "$k")" -v c2="$(total $((k + 1)))" -v name="$name" \
    'BEGIN { printf "%s: %.0f instructions an iteration (runs of %d and %d iterations)\n", name, (c2 - c1) / (i2 - i1), i1, i2 }'
done
