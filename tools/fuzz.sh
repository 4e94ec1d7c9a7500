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
#   rtf     the rich-text reader (fuzz/rtf_reader_fuzz.cpp, Qt Core only),
#           seeded with a few documents. tools/fuzz_rtf.sh runs this target.
#
# Builds the target with clang and the address and undefined-behaviour
# sanitizers (installing clang and libFuzzer when they are missing), writes the
# seed corpus, and fuzzes for the given number of seconds. Crash inputs land in
# $FUZZ_DIR/artifacts; replay one with
#   $FUZZ_DIR/<target>_reader_fuzz <file>   (case_file_reader_fuzz, ...)
# The build and the corpus live in $FUZZ_DIR (default build-fuzz, build-fuzz-findec
# or build-fuzz-rtf under the repository), never in the source tree.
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
case_codec=("$root/src/case/CaseFileCodec.cpp" "$root/src/case/CaseFileRecord.cpp" "$root/src/case/CaseFileAnsi.cpp"
            "$root/src/platform/Convert.cpp" "$root/src/platform/SafeFile.cpp")
qt_modules=(Qt6Core)
case "$target" in
  case)
    out="${FUZZ_DIR:-$root/build-fuzz}"
    name=case_file_reader
    sources=("${case_codec[@]}")
    ;;
  findec)
    out="${FUZZ_DIR:-$root/build-fuzz-findec}"
    name=findec_file_reader
    sources=("$root/src/findec/FinDecFile.cpp" "${case_codec[@]}")
    ;;
  rtf)
    out="${FUZZ_DIR:-$root/build-fuzz-rtf}"
    name=rtf_reader
    sources=("$root/src/printing/RtfReader.cpp")
    qt_modules=(Qt6Core Qt6Gui)
    ;;
esac
mkdir -p "$out/corpus" "$out/seeds" "$out/artifacts"

# clang with libFuzzer (Debian 12: clang 14 and its runtime package).
if ! command -v clang++ >/dev/null 2>&1 || ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer - -o /dev/null >/dev/null 2>&1; then
  echo "Installing clang and libFuzzer..." >&2
  sudo_cmd=""
  if [ "$(id -u)" != 0 ]; then sudo_cmd="sudo"; fi
  $sudo_cmd apt-get update
  $sudo_cmd apt-get install -y clang libclang-rt-14-dev
fi

qt_cflags="$(pkg-config --cflags "${qt_modules[@]}")"
qt_libs="$(pkg-config --libs Qt6Core)"
common=(-std=c++20 -O1 -g -fPIC -fno-omit-frame-pointer -I"$root/src" -I"$root/fuzz")

echo "Building the fuzz target..." >&2
# shellcheck disable=SC2086  # pkg-config gives several words
clang++ "${common[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined $qt_cflags \
  "$root/fuzz/${name}_fuzz.cpp" "${sources[@]}" $qt_libs -o "$out/${name}_fuzz"

if [ "$target" = rtf ]; then
  printf '%s' '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}\f0\fs24 Hello \b world\b0\par}' >"$out/seeds/simple.rtf"
  printf '%s' '{\rtf1\trowd\cellx100\cellx200\intbl a\cell b\cell\row\page\uc2\u-3913?? \'"'"'e9{\*\x y}}' >"$out/seeds/table.rtf"
else
  # The seeds come from the replay program, which knows the record table.
  # shellcheck disable=SC2086
  clang++ "${common[@]}" $qt_cflags "$root/fuzz/${name}_fuzz.cpp" "$root/fuzz/${name}_smoke.cpp" \
    "${sources[@]}" $qt_libs -o "$out/${name}_replay"
  "$out/${name}_replay" --make-seeds "$out/seeds"
fi

echo "Fuzzing for $seconds seconds..." >&2
# A smaller quarantine keeps the memory of long runs down.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=64}"
"$out/${name}_fuzz" "$out/corpus" "$out/seeds" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$out/artifacts/" -print_final_stats=1
