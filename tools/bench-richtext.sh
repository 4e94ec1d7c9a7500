#!/usr/bin/env bash
# The rich-text preview's work (BM_RichTextPaged: read, laid out, cut into
# pages) from 100 KB to 10 MB, in paragraphs and as one paragraph, each case
# in its own process so that its peak memory is its own. Prints, per case,
# the processor time of one document and the process's peak resident memory.
#
#   bash tools/bench-richtext.sh [build-folder] [sizes in KB...]
#
# BENCH_CPU=6 pins the benchmark to that core.
set -euo pipefail
build=${1:-build}
shift || true
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(100 1024 2048 4096 10240)
prog="$build/bench/bench_printing"
[[ -x $prog ]] || { echo "no $prog: configure with -DPAXWOLD_BENCH=ON and build" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
pin=()
[[ -n ${BENCH_CPU:-} ]] && pin=(taskset -c "$BENCH_CPU")
printf '%-8s %-28s %10s %10s %6s\n' KB layout cpu_ms peak_MiB pages
names=("paragraphs" "one paragraph, many runs" "one paragraph, one run")
for kb in "${sizes[@]}"; do
  for layout in 0 1 2; do
    out=$("${pin[@]}" "$prog" --benchmark_filter="^BM_RichTextPaged/KB:$kb/layout:$layout\$" \
      --benchmark_format=csv 2>/dev/null | grep '^"BM_RichTextPaged')
    # name,iterations,real_time,cpu_time,time_unit,...,pages,peakMiB (counters last, by name)
    cpu=$(cut -d, -f4 <<<"$out")
    printf '%-8s %-28s %10.0f %10s %6s\n' "$kb" "${names[$layout]}" "$cpu" \
      "$(awk -F, '{print $(NF)}' <<<"$out")" "$(awk -F, '{print $(NF-1)}' <<<"$out")"
  done
done
