#!/usr/bin/env bash
# Sets up a Debian 12 machine for this program, builds it, and then either
# starts it (`run`) or runs every test (`test`). Run as root, or with sudo
# as a user who has it: installing needs root, the rest does not and runs as
# the user.
set -euo pipefail

mode=${1:-run}
here=$(cd "$(dirname "$0")/.." && pwd)
build=${PAXWOLD_BUILD:-$here/build}

# What the build, the tests and the fuzz scripts use, and only that: poppler-utils
# gives pdftotext, with which the tests read printed pages back; pkg-config
# finds Qt for the fuzz build; fonts-liberation2 stands in for Arial;
# fonts-dejavu-extra holds DejaVu Sans Condensed Bold, which prints the bold
# Tahoma text (the wine fonts' Tahoma bold is only its regular letters spaced
# wider); lld links each of the many test programs in a fraction of the
# default linker's time; clang and its runtime (libFuzzer and the
# sanitizers' runtimes) build the fuzz targets the test command runs.
packages=(cmake ninja-build g++ lld pkg-config qt6-base-dev libgtest-dev libbenchmark-dev
          fonts-wine fonts-liberation2 fonts-dejavu-extra fontconfig poppler-utils
          clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# (grep reads the whole list: one that stops at the first match would make
# fc-list fail on a closed pipe.)
tahoma_hidden=false
command -v fc-list >/dev/null && fc-list | grep -i 'tahoma' >/dev/null || tahoma_hidden=true

# Installing needs root. A user who is not root is told the command that
# works from the folder the set-up was called in (the script named as it was
# typed), rather than stopped half-way by apt-get; with nothing to install,
# the set-up goes on as that user.
if [[ $EUID -ne 0 ]] && { ((${#missing[@]})) || $tahoma_hidden; }; then
  again="bash $(printf %q "$0") $mode"
  {
    if ((${#missing[@]})); then
      echo "These packages are missing, and installing them needs root: ${missing[*]}"
    else
      echo "The Tahoma font must be made visible to fontconfig, which needs root."
    fi
    if command -v sudo >/dev/null; then
      echo "Run the set-up with sudo:  sudo $again"
    else
      # su without "-" stays in this folder, so the command works as typed.
      if [[ $again == *"'"* ]]; then again=$(printf %q "$again"); else again="'$again'"; fi
      echo "sudo is not installed. Run the set-up as root (su asks for root's password):  su -c $again"
    fi
  } >&2
  exit 1
fi

# Root reached by su without "-" keeps the user's PATH, which on Debian lacks
# the sbin folders that dpkg and runuser live in.
if [[ $EUID -eq 0 ]]; then
  for d in /usr/local/sbin /usr/sbin /sbin; do
    [[ :$PATH: == *:$d:* ]] || PATH=$PATH:$d
  done
  export PATH
fi

if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The windows are designed for Tahoma; Debian ships one with its wine fonts
# but outside fontconfig's folders.
if $tahoma_hidden; then
  mkdir -p /usr/local/share/fonts
  ln -sfn /usr/share/wine/fonts /usr/local/share/fonts/wine
  fc-cache -f >/dev/null
fi

# The rest needs no root: build, test and start the program as the user who
# called sudo, or as root without sudo (su) as the owner of the project
# folder, so the build folder, the program's settings and the case files it
# saves belong to that user rather than to root. A project folder of root's
# own (CI's clone) goes on as root.
if [[ $EUID -eq 0 ]]; then
  user=
  if [[ -n ${SUDO_USER:-} && $SUDO_USER != root ]]; then
    user=$SUDO_USER
  else
    owner=$(stat -c %U "$here")
    [[ $owner != root && $owner != UNKNOWN ]] && user=$owner
  fi
  if [[ -n $user ]]; then
    # A build folder an earlier set-up made as root inside the project is
    # handed back, or the user's build could not write to it.
    for b in "$build" "$build-asan" "$build-fuzz"; do
      if [[ -d $b && $b == "$here"/* && $(stat -c %u "$b") -eq 0 ]]; then
        chown -R "$user:" "$b"
      fi
    done
    cd "$here"
    exec runuser -u "$user" -- bash "$here/tools/setup.sh" "$mode"
  fi
fi

jobs=$(nproc)
case "$mode" in
  run)
    # The choices are given every time: the build folder keeps what an
    # earlier command chose, and the test command needs the tests back.
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DPAXWOLD_TESTS=OFF -DPAXWOLD_BENCH=OFF -DPAXWOLD_SANITIZE=OFF
    cmake --build "$build" --target paxwold -j "$jobs"
    exec "$build/src/app/paxwold"
    ;;
  test)
    # Optimised without debug information: the tests need no debugger here,
    # and debug information would take a third of the build time.
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DPAXWOLD_TESTS=ON -DPAXWOLD_BENCH=ON -DPAXWOLD_SANITIZE=OFF
    cmake --build "$build" -j "$jobs"
    # A run that finds no test is a failure, never a pass.
    ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs"
    # Once more with AddressSanitizer and UndefinedBehaviorSanitizer. Each
    # test program (the fuzz target's smoke run among them) runs whole, once:
    # starting a sanitized program per test case would cost more than the
    # tests. Light optimisation and line tables only: sanitizer reports still
    # name the line, and the build and the run stay short.
    cmake -S "$here" -B "$build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1" \
      -DPAXWOLD_SANITIZE=ON -DPAXWOLD_TESTS=ON -DPAXWOLD_BENCH=OFF
    cmake --build "$build-asan" -j "$jobs"
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export QT_QPA_PLATFORM=offscreen build
    # The sweeps that type, box after box, into every box of every window
    # (or leave every document by every command) run whole in the pass
    # above; here they would take four times as long again for code every
    # other test runs sanitized, so they are left out of this pass.
    export PAX_SWEEPS="NumberBoxEntryTest.EverySlipInEveryNumberBoxIsTakenAsMeantOrRefusedNamingTheBox"
    PAX_SWEEPS+=":NumberBoxEntryTest.EveryAmountBoxTakesAFigurePastedOrTypedWhereverTheCaretStands"
    PAX_SWEEPS+=":NumberBoxEntryTest.AWindowBroughtBackLeavesEveryBoxsCaretAndSelectionAsTheUserLeftThem"
    PAX_SWEEPS+=":LeavingCommandsTest.AnOpenAsksAboutWhatTheUserEnteredNotAboutTheProgramsFigures"
    PAX_SWEEPS+=":LeavingCommandsTest.EveryLeavingAsksAboutEveryDocumentItLosesAndANoChangesNothing"
    PAX_SWEEPS+=":OneCaseAtATime.EveryCaseOpenedAfterAnotherShowsWhatANewCopyShows"
    # (and every window at every screen size, every stop of every Tab chain,
    # every text box filled to its length and printed)
    PAX_SWEEPS+=":CaptionFitTest.EveryAmountBoxShowsTheLargestFigureItTakesWholeAtEveryScreenSize"
    PAX_SWEEPS+=":CaptionFitTest.EveryWindowShowsEveryCaptionWholeAndUncoveredAtEveryScreenSize"
    PAX_SWEEPS+=":AmountBoxSweepTest.EveryUnlockedAmountBoxRefusesAnAmountBeyondTheLargestAndKeepsTheLargest"
    PAX_SWEEPS+=":TabChainTest.AFigureTypedOnEveryStopThatTakesNoneIsNamed"
    PAX_SWEEPS+=":TextLengthTest.EveryTextOfTheDeclarationIsKeptAndPrintedWhole"
    PAX_SWEEPS+=":TextLengthTest.EveryTextOfTheWorksheetIsKeptAndPrintedWhole"
    # The jobs of the pass, longest first, so that the cores finish
    # together: a program's cases as the first pass timed them, a long
    # program cut in up to four parts of like length (each case runs alone
    # in the first pass, so none depends on another run before it). A line: the
    # seconds the first pass took, the program, the filter of its cases (a
    # program that is no test program runs whole).
    sanitized_jobs() {
      local t lister
      while IFS= read -r t; do
        [[ -n $t ]] || continue
        if [[ $(basename "$t") != test_* ]]; then
          printf '0\t%s\t\n' "$t"
          continue
        fi
        lister=$build/${t#"$build-asan/"}
        [[ -x $lister ]] || lister=$t
        "$lister" --gtest_list_tests 2>/dev/null |
          awk -v costs="$build/Testing/Temporary/CTestCostData.txt" -v sweeps="$PAX_SWEEPS" -v prog="$t" '
            BEGIN {
              while ((getline line < costs) > 0) {
                if (line == "---") break
                split(line, f, " ")
                cost[f[1]] = f[3]
              }
              n = split(sweeps, s, ":")
              for (i = 1; i <= n; i++) left[s[i]] = 1
            }
            /^[^ ]/ { suite = $1; next }
            /^  / {
              name = suite $1
              if (name in left) next
              c = (name in cost) ? cost[name] + 0.05 : 0.05
              k++; names[k] = name; each[k] = c; total += c
            }
            END {
              if (k == 0) exit
              parts = int(total / 8) + 1
              if (parts > 4) parts = 4
              if (parts > k) parts = k
              for (i = 1; i <= k; i++) {
                h = 1
                for (j = 2; j <= parts; j++) if (sum[j] < sum[h]) h = j
                sum[h] += each[i]
                list[h] = (list[h] == "" ? "" : list[h] ":") names[i]
              }
              for (h = 1; h <= parts; h++) printf "%.1f\t%s\t%s\n", sum[h], prog, list[h]
            }'
      done < "$build-asan/test-programs.txt"
    }
    # As many jobs at a time as there are cores, each with a settings
    # folder of its own (as ctest gives them); a job's output is shown when
    # it fails, in one piece, without the lines of the cases that passed.
    # Each job has a time limit, ten times what its cases took in the first
    # pass and never under five minutes (the sanitizers slow a program some
    # three to five times), so that a case that hangs stops the job and is
    # named: the case the job was running.
    sanitized() {
      local cost t filter log status=0 name limit hung
      IFS=$'\t' read -r cost t filter <<<"$1"
      local args=()
      name=$(basename "$t")
      if [[ -n $filter ]]; then
        args=("--gtest_filter=$filter")
        name+=-$(printf '%s' "$filter" | cksum | cut -d' ' -f1)
      fi
      limit=$(awk -v c="$cost" 'BEGIN { l = 10 * c; if (l < 300) l = 300; printf "%d", l }')
      log=$(mktemp)
      XDG_CONFIG_HOME="$build-asan/test-config/$name" timeout -k 10 "$limit" "$t" "${args[@]}" >"$log" 2>&1 ||
        status=$?
      if ((status == 0)); then
        echo "== sanitized: ${t#"$build-asan/"}: passed"
      elif ((status == 124 || status == 137)); then
        hung=$(awk '/^\[ RUN      \]/ { run = $4 } /^\[ +(OK|FAILED) +\]/ { run = "" } END { print run }' "$log")
        { echo "== sanitized: ${t#"$build-asan/"}: FAILED: ran past its limit of $limit s${hung:+ in $hung}"
          grep -v -E '^\[ +(RUN|OK) +\]' "$log"; } | cat
      else
        { echo "== sanitized: ${t#"$build-asan/"}: FAILED ($status)"; grep -v -E '^\[ +(RUN|OK) +\]' "$log"; } | cat
      fi
      rm -f "$log"
      return $((status != 0))
    }
    export -f sanitized
    jobs_list=$(sanitized_jobs | sort -t$'\t' -k1,1 -g -r)
    [[ -n $jobs_list ]] || { echo "no sanitized test ran" >&2; exit 1; }
    if ! printf '%s\n' "$jobs_list" | xargs -d '\n' -n 1 -P "$jobs" bash -c 'sanitized "$1"' _; then
      echo "sanitized tests failed" >&2
      exit 1
    fi
    # The fuzz targets of the file readers, built with clang on the program's
    # own libraries, each fuzzed briefly: a crash or a hang fails the
    # run. Long runs are tools/fuzz.sh's.
    for target in case findec rtf; do
      FUZZ_DIR="$build-fuzz" FUZZ_JOBS="$jobs" bash "$here/tools/fuzz.sh" "$target" 5
    done
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
