#!/usr/bin/env bash
# Fuzzes one of the file readers with libFuzzer.
#
#   tools/fuzz.sh [case|findec|rtf] [seconds]      (default case, 60 seconds)
#
# The targets:
#   case    the case file reader (fuzz/case_file_reader_fuzz.cpp) against the
#           case file codec; its seed corpus is a whole case record (and the
#           record cut after every block).
#   findec  the financial declaration file reader
#           (fuzz/findec_file_reader_fuzz.cpp) against the declaration file
#           codec and the case file codec whose record rules it shares; its
#           seed corpus is a whole declaration (and the record cut after every
#           segment). tools/fuzz-findec.sh runs this target.
#   rtf     the rich-text reader (fuzz/rtf_reader_fuzz.cpp), seeded with a
#           few documents, whole and damaged. tools/fuzz_rtf.sh runs this
#           target.
#
# The targets are built by CMake from the program's own libraries
# (fuzz/CMakeLists.txt, -DPAXWOLD_FUZZ=ON), with clang, libFuzzer and the
# address and undefined-behaviour sanitizers; tools/setup.sh installs clang
# and builds and runs each target briefly with the tests. The script writes
# the seed corpus with the target's smoke program and fuzzes for the given
# number of seconds. Crash inputs land in $FUZZ_DIR/<target>/artifacts;
# replay one with
#   $FUZZ_DIR/fuzz/<name>_fuzz <file>   (case_file_reader_fuzz, ...)
# The build and the corpora live in $FUZZ_DIR (default build-fuzz under the
# repository), never in the source tree. FUZZ_JOBS sets the build's jobs
# (default: every core).
set -euo pipefail

target=case
case "${1:-}" in
  case | findec | rtf) target="$1"; shift ;;
esac

seconds="${1:-60}"
case "$seconds" in
  '' | *[!0-9]*) echo "usage: $0 [case|findec|rtf] [seconds]" >&2; exit 2 ;;
esac

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${FUZZ_DIR:-$root/build-fuzz}"
case "$target" in
  case) name=case_file_reader ;;
  findec) name=findec_file_reader ;;
  rtf) name=rtf_reader ;;
esac

# clang with libFuzzer (Debian 12: clang 14 and its runtime package).
if ! command -v clang++ >/dev/null 2>&1 || ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer - -o /dev/null >/dev/null 2>&1; then
  echo "clang and libFuzzer are missing: bash tools/setup.sh test installs them (Debian packages clang, libclang-rt-14-dev)." >&2
  exit 1
fi

echo "Building the fuzz targets..." >&2
# Light optimisation and line tables: sanitizer reports name the line.
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Fuzz \
  -DCMAKE_CXX_FLAGS_FUZZ="-O1 -g1" -DPAXWOLD_FUZZ=ON -DPAXWOLD_TESTS=OFF -DPAXWOLD_BENCH=OFF \
  -DPAXWOLD_SANITIZE=OFF >/dev/null
cmake --build "$out" --target pax_fuzz_targets -j "${FUZZ_JOBS:-$(nproc)}"

work="$out/$target"
mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts"
# Each step has a time limit, so that a hang fails the run and is named:
# libFuzzer stops an input that runs past 10 seconds (and keeps it among
# the artifacts); the fuzzer as a whole, and the seed writer, are stopped
# two minutes past their time.
limited() {  # what, seconds, command...
  local what=$1 limit=$2 status=0
  shift 2
  timeout -k 10 "$limit" "$@" || status=$?
  if ((status == 124 || status == 137)); then
    echo "the $what of the $target target ran past its limit of $limit seconds" >&2
  fi
  return "$status"
}
# The seeds come from the smoke program, which knows the record table.
limited "seed writer" 120 "$out/fuzz/${name}_fuzz_smoke" --make-seeds "$work/seeds"

echo "Fuzzing for $seconds seconds..." >&2
# A smaller quarantine keeps the memory of long runs down.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=64}"
limited "fuzzer" $((seconds + 120)) "$out/fuzz/${name}_fuzz" "$work/corpus" "$work/seeds" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1
