#!/usr/bin/env bash
# Measures every row of the README's speed and memory table, one after the
# other, with the command the row names, and prints each row's figure as the
# README states it. Release build with -DPAXWOLD_BENCH=ON, offscreen unless
# QT_QPA_PLATFORM says otherwise. The whole table takes about an hour on the
# development machine; a pattern measures only the rows whose heading it
# matches (grep -E, any case).
#
#   bash tools/bench-readme.sh [build-folder] [pattern]
#
# Under Xvfb the rows' Xvfb figures come from the same command run with
# `xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb`. The clean
# build row is measured only when BENCH_BUILD_PEER names the earlier revision
# to build beside this one (two fresh clones, two cores each; some 36 minutes).
#
# Instruction counts are callgrind's for one iteration
# (tools/bench-instructions.sh): the lowest and highest of its pairs of runs
# after the warm-up, or of its calls after the first. Times are medians of
# repetitions; ratios are between cases measured in the same series.
set -uo pipefail
build=${1:-build}
pattern=${2:-.}
B=$build/bench
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
quiet() { grep -v -e 'does not support' -e 'XDG_RUNTIME_DIR' -e '^QStandardPaths' ; }

# A row's heading; its commands run when the heading matches the pattern.
row() {
  grep -qiE -- "$pattern" <<<"$1" || return 1
  echo "== $1"
}

# Instructions an iteration: "lo to hi" of the pairs after the warm-up.
# A benchmark stopped with an error (what it times was refused) has no figure
# and says why.
counts() {
  awk '/instructions an? (iteration|call)/ { n = $2; if (lo == "" || n < lo) lo = n; if (n > hi) hi = n }
    /ERROR OCCURRED/ && err == "" { err = $0; sub(/^.*ERROR OCCURRED: */, "", err) }
    END { if (err != "") print "no figure, " err; else if (lo == "") print "no figure";
          else if (lo == hi) printf "%.0f\n", lo; else printf "%.0f to %.0f\n", lo, hi }'
}
# A benchmark without a figure makes the whole script fail at the end (the
# commands run in subshells, so it is noted in a file).
unmeasured=$(mktemp)
trap 'rm -f "$unmeasured"' EXIT
counted() {  # counts, noting a benchmark without a figure
  local c
  c=$(counts)
  [[ $c == "no figure"* ]] && echo "$c" >>"$unmeasured"
  echo "$c"
}
noted() {  # passes its input on, noting a benchmark stopped with an error
  awk -v unmeasured="$unmeasured" '{ print } /ERROR OCCURRED/ { print >>unmeasured }'
}
count() {  # program benchmark [min_time]: the row's `bench_x BM_y [min_time]`
  echo "$1 $2: $(bash "$here/bench-instructions.sh" "$B/$1" "$2" "${3:-0.5}" 2>&1 | counted) instructions"
}
count_each() {  # program benchmark function: each call of the function an iteration makes
  echo "$1 $2: $(bash "$here/bench-instructions.sh" "$B/$1" "$2" 0.001 --each "$3" 2>&1 | counted) instructions a call of $3"
}
# The middle of "lo to hi" (or the one figure) of a count line on stdin.
mid() { awk '{ for (i = 1; i <= NF; ++i) if ($i ~ /^[0-9]+$/) { if (a == "") a = $i; else b = $i } }
  END { if (b == "") b = a; print (a + b) / 2 }'; }
times_of() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "?" }'; }

# Median CPU time (ms) of each of a benchmark's cases, from repetitions.
medians() {
  "$B/$1" --benchmark_filter="$2" --benchmark_repetitions="${3:-3}" --benchmark_report_aggregates_only=true 2>&1 |
    quiet | awk -v unmeasured="$unmeasured" '/ERROR OCCURRED/ { print "no figure:", $0; print $0 >>unmeasured }
      $1 ~ /_median$/ { sub(/_median$/, "", $1); v = $4; u = $5; if (u == "us") v /= 1000; if (u == "ns") v /= 1e6; if (u == "s") v *= 1000; print $1, v }'
}
ratio() {  # ratio of the medians of the cases matching $1 and $2 in the lines on stdin
  awk -v a="$1" -v b="$2" '$1 ~ a { x = $2 } $1 ~ b { y = $2 } END { if (y > 0) printf "%.2f\n", x / y; else print "?" }'
}
# Instructions of a whole process.
process_instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 | awk '/Collected :/ { print $NF }'
}
peak_mb() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident set size/ { printf "%.0f MB\n", $NF / 1024 }'; }

row "clean build plus every test, beside the tree before it" && {
  if [[ -z ${BENCH_BUILD_PEER:-} ]]; then
    echo "not measured: BENCH_BUILD_PEER=<earlier revision> measures it"
  else
    work=$(mktemp -d)
    git clone -q "$root" "$work/this" && git clone -q "$root" "$work/peer" && git -C "$work/peer" checkout -q "$BENCH_BUILD_PEER"
    (cd "$work/this" && CCACHE_DISABLE=1 /usr/bin/time -f %e -o "$work/this.time" taskset -c 0,1 bash .ci/run >"$work/this.log" 2>&1) &
    (cd "$work/peer" && CCACHE_DISABLE=1 /usr/bin/time -f %e -o "$work/peer.time" taskset -c 2,3 bash .ci/run >"$work/peer.log" 2>&1) &
    wait
    awk -v a="$(cat "$work/this.time")" -v b="$(cat "$work/peer.time")" \
      'BEGIN { printf "%.1f min against %.1f (%+.0f %%)\n", a / 60, b / 60, (a / b - 1) * 100 }'
    rm -rf "$work"
  fi
}
row "start-up, cold, beside the empty program" && {
  bash "$here/bench-startup.sh" "$build" 20 2>&1 | quiet
  echo "instructions of the whole process: $(process_instructions "$B/startup_cold") against the empty program's $(process_instructions "$B/startup_empty")"
}
row "the same start with the splash's paint pause" && bash "$here/bench-startup.sh" "$build" 5 --pause 2>&1 | quiet
row "Main() run again in the same, warm process" && count bench_startup BM_StartupToSplashButtons 40
row "fitting a start-up window: the largest (Form14) against the smallest (Form16)" && {
  large=$(count_each bench_startup Fit/Form14 ScaleTabbedForm)
  small=$(count_each bench_startup Fit/Form16 ScaleForm)
  printf '%s\n%s\n' "$large" "$small"
  echo "Form14 / Form16: $(times_of "$(mid <<<"$large")" "$(mid <<<"$small")") times"
}
row "peak memory up to the painted splash" && {
  echo "startup_cold $(XDG_CONFIG_HOME=$(mktemp -d) peak_mb "$B/startup_cold"), startup_empty $(peak_mb "$B/startup_empty")"
}
row "EstimatePartyTaxes" && count bench_tax BM_EstimatePartyTaxes
row "each tax engine operation" && {
  for b in $("$B/bench_tax" --benchmark_list_tests 2>/dev/null | grep -v EstimatePartyTaxes); do count bench_tax "$b"; done
}
row "economic table lookup, current / 2009 table" && {
  count bench_economic_table BM_LookupEconomicTable
  count bench_economic_table BM_LookupEconomicTable2009
}
row "child support computation" && count bench_child_support BM_ComputeChildSupport
row "whole child support request including the results drawing" && {
  count bench_child_support BM_ChildSupportRequest 3
  m=$(medians bench_child_support Request 3)
  echo "$m"
  echo "with the repaint: $(echo "$m" | ratio 'RequestPainted$' 'Request$') times the processor time without it"
}
row "CalculateWS on a filled two-child worksheet" && count bench_worksheet BM_CalculateWS 1
row "case file record: write / read" && {
  count bench_case_codec BM_WriteCaseFile
  count bench_case_codec BM_ReadCaseFile
}
row "case file save plus open through the real windows" && count bench_case_file BM_SaveAndOpenCase 5
row "case file open through the express window in a folder" && {
  for n in 0 1000 20000; do count bench_case_file "BM_OpenCaseInFolder/$n" 20; done
}
row "case file save through the express window, over the case it saved before, in a folder" && {
  for n in 0 1000 20000; do count bench_case_file "BM_SaveCaseInFolder/$n" 2; done
}
row "case file save through the express window, over the case it saved before, beside a record of kept copies, in a folder" && {
  for n in 0 1000 20000; do count bench_case_file "BM_SaveCaseBesideRecordInFolder/$n" 2; done
}
row "one maintenance request computed without windows" && count bench_maintenance BM_MaintenanceRequest
row "financial declaration: its totals / Calculate command" && {
  count bench_findec BM_FinDecTotals
  count bench_findec BM_CalculateFinDec 2
}
row "financial declaration file: record write plus read / open / save through the window" && {
  count bench_findec BM_FinDecCodec
  count bench_findec BM_OpenFinDec 3
  count bench_findec BM_SaveFinDec 3
}
row "five-page document of 2,000 text runs drawn / drawn and written as PDF" && {
  count bench_printing BM_DrawWorksheetSizedDocument 5
  count bench_printing BM_WorksheetSizedDocumentToPdf 30
}
row "the same document written as PDF by ReportLab" && {
  if /usr/bin/python3 -c 'import reportlab' 2>/dev/null; then
    for turn in 1 2; do
      m=$(medians bench_printing '^BM_WorksheetSizedDocumentToPdf$' 10)
      echo "program: $m"
      /usr/bin/python3 "$root/bench/pdf_peer_reportlab.py" 30
    done
  else
    echo "not measured: the peer needs the Debian package python3-reportlab"
  fi
}
row "worksheet court form, five pages of a full case drawn / drawn and written as PDF" && {
  count bench_wsforms BM_WorksheetPagesDrawn 5
  count bench_wsforms BM_WorksheetPagesAsPdf 30
}
row "worksheet court form drawn whole, every text box full: times the ordinary case" && {
  declare -A full
  for n in 0 250 2000 32767; do
    line=$(count_each bench_wsforms "BM_WorksheetEveryBoxFull/chars:$n" Draw)
    echo "$line"
    full[$n]=$(mid <<<"$line")
  done
  for n in 250 2000 32767; do echo "chars:$n: $(times_of "${full[$n]}" "${full[0]}") times the ordinary case"; done
  echo "32767 against 2000 characters: $(times_of "${full[32767]}" "${full[2000]}") times"
  "$B/bench_wsforms" --benchmark_filter='BM_WorksheetEveryBoxFull' --benchmark_min_time=0.001 2>&1 | quiet |
    awk '/^BM_/ { for (i = 1; i <= NF; ++i) if ($i ~ /^pages=/) print $1, $i }'
}
row "worksheet court form with its line 26 text as one paragraph, continuation pages" && {
  m=$(medians bench_wsforms BM_WorksheetContinuationPages 3)
  echo "$m"
  echo "one paragraph: 50 pages $(echo "$m" | ratio 'pages:50/oneParagraph:1$' 'pages:1/oneParagraph:1$') times one page;" \
    "short lines $(echo "$m" | ratio 'pages:50/oneParagraph:0$' 'pages:1/oneParagraph:0$') times;" \
    "at 50 pages one paragraph $(echo "$m" | ratio 'pages:50/oneParagraph:1$' 'pages:50/oneParagraph:0$') times the short lines"
}
row "financial declaration court form, five pages drawn and written as PDF" && count bench_fdforms BM_FinDecFormToPdf 30
row "rich-text document built for layout" && {
  m=$(medians bench_printing BM_RichTextBuilt 3)
  echo "$m"
  echo "1 MB against 25 KB: paragraphs $(echo "$m" | ratio 'KB:1024/layout:0$' 'KB:25/layout:0$') times," \
    "one paragraph of many runs $(echo "$m" | ratio 'KB:1024/layout:1$' 'KB:25/layout:1$') times"
}
row "rich-text document read, laid out and cut into pages" && {
  for kb in 100 1024 4096; do
    for layout in 0 1 2; do
      echo "KB:$kb/layout:$layout: $(process_instructions "$B/bench_printing" \
        --benchmark_filter="^BM_RichTextPaged/KB:$kb/layout:$layout\$" --benchmark_min_time=0.001) instructions (the process)"
    done
  done
  bash "$here/bench-richtext.sh" "$build" 2>&1 | quiet
}
row "plain paragraph written on the printing control" && {
  m=$(medians bench_printing BM_ParagraphTextPaged 3)
  echo "$m"
  for kb in 25 200 1024; do
    echo "KB:$kb: one paragraph $(echo "$m" | ratio "KB:$kb/oneParagraph:1\$" "KB:$kb/oneParagraph:0\$") times paragraphs"
  done
}
row "custodial synopsis / child support report, written as PDF" && {
  count bench_reports BM_CustodialSynopsis 20
  count bench_reports BM_ChildSupportReport 15
}
row "one child support bonus run without windows" && count bench_custody BM_ChildSupportBonusRun
row "pension present value / 72(t) projection" && {
  count bench_valuation BM_PensionPresentValue
  count bench_valuation BM_Ira72tProjectionToTableEnd
}
row "memory kept by a window opened and left" && {
  "$B/bench_calculator_memory" --benchmark_filter='^OpenAndLeave/' 2>&1 | quiet | grep '^OpenAndLeave' | noted
}
row "memory kept by opening case files" && {
  "$B/bench_calculator_memory" --benchmark_filter=OpenLeavingWindows 2>&1 | quiet | grep '^OpenLeaving' | noted
}
if [[ -s $unmeasured ]]; then
  echo "== $(wc -l <"$unmeasured") benchmark(s) gave no figure:" >&2
  cat "$unmeasured" >&2
  exit 1
fi
