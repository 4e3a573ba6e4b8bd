#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts the program where no display can be opened: it must say so in one
# line of its own, naming the variable it looked at, and end with status 1,
# not abort (status 134, a core file and Qt's advice to reinstall).
# Usage: no-display.sh PROGRAM
set -u
program=$1
failed=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# Each row: what the case is, the variable the line must name, then the
# environment the program starts with.
check() {
  name=$1 variable=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >/dev/null 2>"$out"
  status=$?
  lines=$(wc -l <"$out")
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] ||
     ! grep -q "^LottoBallix: no display could be opened (.*$variable" "$out"; then
    echo "FAIL $name: status $status, $lines line(s) on standard error:"
    sed 's/^/  | /' "$out"
    failed=1
  else
    echo "ok   $name: $(cat "$out")"
  fi
}

check "no display named" DISPLAY
# A display number nobody serves: no X server listens on it.
check "display that cannot be reached" DISPLAY DISPLAY=:4711
exit $failed
