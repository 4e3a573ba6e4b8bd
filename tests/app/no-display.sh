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

# Each row: what the case is, what the line must say after the program's
# name, then the environment the program starts with (in English unless it
# names a language).
check() {
  name=$1 said=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG \
    "$@" "$program" >/dev/null 2>"$out"
  status=$?
  lines=$(wc -l <"$out")
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] ||
     ! grep -q "^LottoBallix: $said" "$out"; then
    echo "FAIL $name: status $status, $lines line(s) on standard error:"
    sed 's/^/  | /' "$out"
    failed=1
  else
    echo "ok   $name: $(cat "$out")"
  fi
}

check "no display named" "no display could be opened (DISPLAY is not set)$"
# A display number nobody serves: no X server listens on it.
check "display that cannot be reached" \
  "no display could be opened (DISPLAY is \":4711\", which could not be reached)$" DISPLAY=:4711
check "in French" "aucun affichage n’a pu être ouvert (DISPLAY n’est pas défini)$" LANG=fr_CA.UTF-8
check "in Spanish" "no se pudo abrir ninguna pantalla (DISPLAY es «:4711», que no se pudo alcanzar)$" \
  LANG=es_ES.UTF-8 DISPLAY=:4711
exit $failed
