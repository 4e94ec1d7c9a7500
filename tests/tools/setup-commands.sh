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
export -f as_user

# The command given works from where the user is: su without "-" stays in
# the folder, and the script is named as the user typed it.
expect "a user without sudo is told the root command for this folder" 1 \
  "sudo is not installed. Run the set-up as root (su asks for root's password):  su -c 'bash tools/setup.sh test'" \
  bash -c 'cd "$1" && shift && "$@"' _ "$here" as_user env -i PATH="$bin" bash tools/setup.sh test
[[ ! -e $work/apt-get.log ]] || { echo "FAIL: a user who is not root ran apt-get"; fails=1; }

sudo_bin=$work/with-sudo
mkdir -p "$sudo_bin"
cp -a "$bin"/. "$sudo_bin"/
printf '#!/bin/sh\nexit 1\n' >"$sudo_bin/sudo"
chmod 755 "$sudo_bin/sudo"
expect "a user with sudo, in another folder, is told to prefix sudo" 1 \
  "Run the set-up with sudo:  sudo bash $(printf %q "$here/tools/setup.sh") run" \
  bash -c 'cd "$1" && shift && "$@"' _ "$work" as_user env -i PATH="$sudo_bin" bash "$here/tools/setup.sh" run

if [[ $EUID -eq 0 ]]; then
  # Root without sudo installs the missing packages (the stand-in apt-get
  # then stops the set-up).
  expect "root without sudo installs" 1 "" env -i PATH="$bin" bash "$here/tools/setup.sh" test
  grep -q -- "install -y -qq --no-install-recommends cmake" "$work/apt-get.log" 2>/dev/null ||
    { echo "FAIL: root did not install the missing packages"; fails=1; }

  # Root installs and hands the build, the tests and the program to the owner
  # of the project folder, or to the user who called sudo; a project folder
  # of root's own stays root's. A copy of the set-up in a project folder of
  # its own; one package reported missing; apt-get and cmake stand-ins note
  # who ran them, and cmake then stops the set-up. The PATH lacks the sbin
  # folders, as su without "-" leaves it.
  hand=$work/hand-bin
  mkdir -p "$hand" "$work/notes"
  chmod 777 "$work/notes"
  for tool in bash dirname grep cat env stat chown nproc id touch; do ln -s "$(command -v "$tool")" "$hand/$tool"; done
  printf '#!/bin/sh\ncase "$*" in *poppler-utils) [ -e "%s/notes/installed" ] || { echo "unknown ok not-installed"; exit; };; esac\necho "install ok installed"\n' \
    "$work" >"$hand/dpkg-query"
  printf '#!/bin/sh\necho "apt-get $1 $(id -un)" >>"%s/notes/who"\n[ "$1" = update ] || touch "%s/notes/installed"\n' \
    "$work" "$work" >"$hand/apt-get"
  printf '#!/bin/sh\necho "cmake $(id -un)" >>"%s/notes/who"\nexit 7\n' "$work" >"$hand/cmake"
  printf '#!/bin/sh\necho "Tahoma:style=Regular"\n' >"$hand/fc-list"
  chmod 755 "$hand"/*
  handover() {  # what, project owner, notes wanted, env assignments...
    local what=$1 owner=$2 want=$3 got
    shift 3
    rm -rf "$work/project" "$work/notes/installed"
    : >"$work/notes/who"
    chmod 666 "$work/notes/who"
    mkdir -p "$work/project/tools" "$work/project/build/CMakeFiles"
    cp "$here/tools/setup.sh" "$work/project/tools/"
    chown -R "$owner:" "$work/project"
    # A build folder that an earlier set-up made as root.
    chown -R root: "$work/project/build"
    (cd "$work/project" && env -i PATH="$hand" "$@" bash tools/setup.sh run) >"$work/out" 2>&1 || true
    got=$(cat "$work/notes/who" 2>/dev/null | tr '\n' ',')
    if [[ $got != "$want" ]]; then
      echo "FAIL: $what: ran as: $got, wanted: $want"; cat "$work/out"
      fails=1
    else
      echo "ok: $what"
    fi
    if [[ $owner != root && $(stat -c %U "$work/project/build/CMakeFiles") != "$owner" ]]; then
      echo "FAIL: $what: root's build folder was not handed to $owner"
      fails=1
    fi
  }
  handover "root without sudo installs, then builds as the project folder's owner" nobody \
    "apt-get update root,apt-get install root,cmake nobody,"
  handover "root in a folder of root's own builds as root" root \
    "apt-get update root,apt-get install root,cmake root,"
  handover "root through sudo builds as the user who called it" root \
    "apt-get update root,apt-get install root,cmake nobody," SUDO_USER=nobody
fi
exit $fails
