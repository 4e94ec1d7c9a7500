#!/usr/bin/env bash
# Cold start-up, whole process, to the splash window painted with its
# buttons: starts bench/startup_cold (built with -DPAXWOLD_BENCH=ON) N times
# and prints the median of each figure it reports.
#
#   bash tools/bench-startup.sh [build-folder] [runs] [--pause]
#
# Runs offscreen unless QT_QPA_PLATFORM says otherwise (under xvfb-run, set
# QT_QPA_PLATFORM=xcb). --pause keeps the splash's paint pause, to compare the
# processor time a start uses with and without it.
set -euo pipefail
build=${1:-build}
runs=${2:-20}
extra=${3:-}
prog="$build/bench/startup_cold"
[[ -x $prog ]] || { echo "no $prog: configure with -DPAXWOLD_BENCH=ON and build" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export XDG_CONFIG_HOME=$settings
out=$(for ((i = 0; i < runs; i++)); do
  (export PAX_T0=${EPOCHREALTIME/[.,]/}; exec "$prog" $extra)
done)
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2)}'; }
for key in start_to_paint_ms main_to_paint_ms cpu_ms app_ms Main_ms; do
  printf '%s median %s ms\n' "$key" "$(awk -v k=$key '{for (i = 1; i < NF; i++) if ($i == k) print $(i+1)}' <<<"$out" | median)"
done
echo "($runs runs, $QT_QPA_PLATFORM)"
