#!/usr/bin/env bash
# Cold start-up, whole process, to the splash window painted with its
# buttons, side by side with an empty Qt Widgets program started the same
# way: starts bench/startup_cold and bench/startup_empty (built with
# -DPAXWOLD_BENCH=ON) in turn, N times each, and prints the median of each
# figure for both and the program's time as a multiple of the empty one's.
#
#   bash tools/bench-startup.sh [build-folder] [runs] [--pause]
#
# Runs offscreen unless QT_QPA_PLATFORM says otherwise (under xvfb-run, set
# QT_QPA_PLATFORM=xcb). BENCH_CPU=6 pins both programs to that core.
# --pause keeps the splash's paint pause, to compare the processor time a
# start uses with and without it.
set -euo pipefail
build=${1:-build}
runs=${2:-20}
extra=${3:-}
prog="$build/bench/startup_cold"
peer="$build/bench/startup_empty"
for p in "$prog" "$peer"; do
  [[ -x $p ]] || { echo "no $p: configure with -DPAXWOLD_BENCH=ON and build" >&2; exit 1; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export XDG_CONFIG_HOME=$settings
pin=()
[[ -n ${BENCH_CPU:-} ]] && pin=(taskset -c "$BENCH_CPU")
progOut=
peerOut=
for ((i = 0; i < runs; i++)); do
  progOut+=$(export PAX_T0=${EPOCHREALTIME/[.,]/}; exec "${pin[@]}" "$prog" $extra 2>/dev/null)$'\n'
  peerOut+=$(export PAX_T0=${EPOCHREALTIME/[.,]/}; exec "${pin[@]}" "$peer" 2>/dev/null)$'\n'
done
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2)}'; }
figure() { awk -v k="$1" '{for (i = 1; i < NF; i++) if ($i == k) print $(i+1)}' | median; }
for key in start_to_paint_ms main_to_paint_ms cpu_ms app_ms Main_ms; do
  printf '%s median %s ms\n' "$key" "$(figure $key <<<"$progOut")"
done
a=$(figure start_to_paint_ms <<<"$progOut")
b=$(figure start_to_paint_ms <<<"$peerOut")
c=$(figure cpu_ms <<<"$progOut")
d=$(figure cpu_ms <<<"$peerOut")
printf 'empty Qt Widgets program: start_to_paint_ms median %s ms, cpu_ms median %s ms\n' "$b" "$d"
awk -v a="$a" -v b="$b" -v c="$c" -v d="$d" \
  'BEGIN {printf "ratio to the empty program: start to paint %.2f, cpu %.2f\n", a / b, c / d}'
echo "($runs runs of each in turn, $QT_QPA_PLATFORM${BENCH_CPU:+, core $BENCH_CPU})"
