#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The screenshots of docs/screenshot-fr.png and docs/screenshot-es.png: the
# program in LANGUAGE on the X display it is given (run it under
# scripts/with-xvfb, without a window manager), after Generate!, a search and
# Check Prizes; three pictures OUTPREFIX-generate.png, -match.png, -prizes.png.
#   tools/language-screenshots.sh PROGRAM LANG OUTPREFIX
# then: convert P-generate.png P-match.png P-prizes.png -background white -gravity north +append docs/screenshot-xx.png
set -euo pipefail
program=$1 lang=$2 out=$3
export LANG=$lang LANGUAGE= LC_ALL= LC_MESSAGES=
export HOME=$(mktemp -d)
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lotto Ballix$' | head -n1)
sleep 1
key() { xdotool key --delay 60 "$@"; sleep 0.3; }
# strip -> list -> six boxes -> Generate!
key Tab Tab Tab Tab Tab Tab Tab Tab space
# back to the list, first line, a few down
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down Down Down Down
sleep 0.5
import -window "$win" "$out-generate.png"
# the tab strip, then the Match numbers page
key shift+Tab Right
sleep 0.5
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.3; }
i=0
for n in 5 9 12 20 33 41 7; do
  click $((32 + 40 * i)) 107
  xdotool type --delay 80 "$n"
  sleep 0.2
  i=$((i + 1))
done
click 170 400
click 252 155
sleep 0.5
import -window "$win" "$out-match.png"
key ctrl+k
sleep 1
prizes=$(xdotool search --onlyvisible --name '.' | while read -r w; do [[ $w != "$win" ]] && xdotool getwindowname "$w" | grep -qv '^Lotto Ballix$' && echo "$w"; done | tail -n1)
import -window "$prizes" "$out-prizes.png"
key Escape
