#!/usr/bin/env bash
# The README's set-up commands as a newcomer meets them: as root on a machine
# without sudo the set-up installs what is missing; as a user who is not root
# it installs nothing and says which command works, with sudo where there is
# one and as root where there is none. The package tools are stand-ins that
# report a package missing and note what they were asked, so nothing is
# installed or built.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fails=0

# A PATH holding only what the set-up needs before it builds, so that a sudo
# installed on this machine stays out of sight.
bin=$work/bin
mkdir -p "$bin"
for tool in bash dirname grep cat env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
printf '#!/bin/sh\necho "unknown ok not-installed"\n' >"$bin/dpkg-query"
printf '#!/bin/sh\necho "$*" >>"%s/apt-get.log"\n[ "$1" = update ]\n' "$work" >"$bin/apt-get"
printf '#!/bin/sh\necho "Tahoma:style=Regular"\n' >"$bin/fc-list"
chmod 755 "$bin"/*

expect() {  # what, status wanted, text wanted in the output, command...
  local what=$1 want=$2 text=$3 out status=0
  shift 3
  out=$("$@" 2>&1) || status=$?
  if [[ $status -ne $want || $out != *"$text"* ]]; then
    echo "FAIL: $what: status $status, output:"
    echo "$out"
    fails=1
  else
    echo "ok: $what"
  fi
}

as_user() {  # runs a command as a user who is not root
  if [[ $EUID -eq 0 ]]; then runuser -u nobody -- "$@"; else "$@"; fi
}

expect "a user without sudo is told to become root" 1 \
  "sudo is not installed. Become root (su -), then run:  bash tools/setup.sh test" \
  as_user env -i PATH="$bin" bash "$here/tools/setup.sh" test
[[ ! -e $work/apt-get.log ]] || { echo "FAIL: a user who is not root ran apt-get"; fails=1; }

sudo_bin=$work/with-sudo
mkdir -p "$sudo_bin"
cp -a "$bin"/. "$sudo_bin"/
printf '#!/bin/sh\nexit 1\n' >"$sudo_bin/sudo"
chmod 755 "$sudo_bin/sudo"
expect "a user with sudo is told to prefix sudo" 1 "Run the set-up with sudo:  sudo bash tools/setup.sh run" \
  as_user env -i PATH="$sudo_bin" bash "$here/tools/setup.sh" run

if [[ $EUID -eq 0 ]]; then
  # Root without sudo installs the missing packages (the stand-in apt-get
  # then stops the set-up).
  expect "root without sudo installs" 1 "" env -i PATH="$bin" bash "$here/tools/setup.sh" test
  grep -q -- "install -y -qq --no-install-recommends cmake" "$work/apt-get.log" 2>/dev/null ||
    { echo "FAIL: root did not install the missing packages"; fails=1; }
fi
exit $fails
