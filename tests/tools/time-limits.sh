#!/usr/bin/env bash
# Every test ctest runs has a time limit (its TIMEOUT), so that a test that
# hangs fails under its own name instead of running until CI's own limit
# stops the whole run: lists the tests of the build folder with their
# properties and names each one without a limit.
#
#   bash tests/tools/time-limits.sh BUILD-FOLDER
set -euo pipefail
build=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
json=$(ctest --test-dir "$build" --show-only=json-v1 2>"$errors")
# A file of limits ctest could not read leaves tests at the wrong limit.
if grep -A8 'CMake Error' "$errors" >&2; then exit 1; fi
# A test is an object of the "tests" list: its name, then its properties,
# each a name and a value (ctest writes them one to a line, indented).
report=$(awk '
  /^    \{$/ { name = ""; limit = 0 }
  /^      "name" : / { name = $0; sub(/^[^:]*: "/, "", name); sub(/",?$/, "", name) }
  /^          "name" : "TIMEOUT"/ { timeout = 1; next }
  timeout && /"value" :/ { limit = $3 + 0; timeout = 0 }
  /^    \},?$/ && name != "" { ++tests; if (!(limit > 0)) print "no time limit: " name }
  END { print tests " tests" }' <<<"$json")
if grep -q '^no time limit' <<<"$report"; then
  grep '^no time limit' <<<"$report" >&2
  exit 1
fi
# A build that lists no test checks nothing.
tail -n 1 <<<"$report" | grep -qv '^0\? tests$' || { echo "no test listed in $build" >&2; exit 1; }
echo "every test has a time limit: $(tail -n 1 <<<"$report")"
