#!/usr/bin/env bash
# Measures again the README's speed and memory rows that move with the
# program's windows (instruction counts through the windows, the ratios
# against a peer, memory kept by opening cases), one after the other, and
# prints each row's figure as the README states it. Release build with
# -DPAXWOLD_BENCH=ON, offscreen. Takes some 8 minutes on the development
# machine; the rows without windows are measured by their own commands.
#   bash tools/bench-readme.sh [build-folder]
set -uo pipefail
build=${1:-build}
B=$build/bench
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
quiet() { grep -v -e 'does not support' -e 'XDG_RUNTIME_DIR' ; }

# Instructions an iteration: the lowest and highest pair after the warm-up.
count() {
  local prog=$1 name=$2 min=${3:-0.5}
  bash "$here/bench-instructions.sh" "$B/$prog" "$name" "$min" 2>&1 |
    awk -v row="$prog $name" '/instructions an iteration/ { n = $2; if (lo == "" || n < lo) lo = n; if (n > hi) hi = n }
      END { if (lo == "") print row ": no figure"; else printf "%s: %.3f to %.3f million instructions\n", row, lo / 1e6, hi / 1e6 }'
}

# Median CPU time of each of a benchmark's cases, from repetitions.
medians() {
  "$B/$1" --benchmark_filter="$2" --benchmark_repetitions="${3:-3}" --benchmark_report_aggregates_only=true 2>&1 |
    quiet | awk '$1 ~ /_median$/ { sub(/_median$/, "", $1); v = $4; u = $5; if (u == "us") v /= 1000; if (u == "ns") v /= 1e6; print $1, v }'
}
ratio() {  # ratio of the medians of cases matching $2 and $3 in the lines on stdin
  awk -v a="$1" -v b="$2" '$1 ~ a { x = $2 } $1 ~ b { y = $2 } END { if (y > 0) printf "%.1f\n", x / y; else print "?" }'
}

echo "== financial declaration file: record write plus read / open / save through the window"
count bench_findec BM_FinDecCodec
count bench_findec BM_OpenFinDec 3
count bench_findec BM_SaveFinDec 3
echo "== whole child support request including the results drawing"
count bench_child_support BM_ChildSupportRequest 3
echo "== case file save plus open through the real windows (started program: the open puts back the fresh start)"
count bench_case_file BM_SaveAndOpenCase 5
echo "== case file open through the express window in a folder of 0 / 1,000 / 20,000 other files"
for n in 0 1000 20000; do count bench_case_file "BM_OpenCaseInFolder/$n" 20; done
echo "== worksheet court form drawn whole, every text box full: times the ordinary case"
m=$(medians bench_wsforms BM_WorksheetEveryBoxFull 3)
echo "$m"
for n in 250 2000 32767; do
  echo "chars:$n: $(echo "$m" | ratio "chars:$n\$" "chars:0\$") times the ordinary case"
done
echo "== fitting a start-up window: the largest (Form14) against the smallest (Form16)"
m=$(medians bench_startup 'Fit/' 3)
echo "$m"
echo "Form14 / Form16: $(echo "$m" | ratio 'Fit/Form14' 'Fit/Form16') times"
echo "== start-up, cold, beside the empty program (offscreen)"
bash "$here/bench-startup.sh" "$build" 20 2>&1 | quiet
echo "== memory kept by opening case files with windows left open"
"$B/bench_calculator_memory" --benchmark_filter=OpenLeavingWindows 2>&1 | quiet | grep '^OpenLeaving'
