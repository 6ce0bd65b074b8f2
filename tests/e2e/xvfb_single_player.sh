#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The shipped program played end to end by keyboard on a private X server:
# the splash, New Game with a category checked, a word won and a word lost by
# typing, the list used up, Options changed, Exit, and a restart that reads the
# settings back. What the window shows is read over the accessibility bus.
#   with_xvfb.sh dbus-run-session -- bash xvfb_single_player.sh path/to/wordrop
set -euo pipefail
game=$1
trap 'echo "FAIL stopped at line $LINENO"' ERR
. "$(dirname "$0")/../support/xvfb_game.sh"

# One category of two words, the same word twice: the first is won, the second lost.
rm -rf "$work/game/Categories" && mkdir "$work/game/Categories"
printf '%s\r\n' WORDROP "Two Words" "Wordrop Team" 1.0 2026-12-13 ABC "For the test" 2 "" "" ABC ABC \
  >"$work/game/Categories/Two Words.txt"

status=0
expect() {  # expect WHAT TEXT TITLE: a label of the window reads TEXT
  local labels
  labels=$(atspi labels "$3")
  if grep -qxF "$2" <<<"$labels"; then echo "PASS $1"; else
    echo "FAIL $1: no label '$2' in $(tr '\n' '|' <<<"$labels")"; status=1; fi
}

# The main window once it shows, with the one category checked in New Game.
new_game() {
  main=$(waitfor '^Wordrop 3.0$')
  xdotool windowfocus --sync "$main"
  xdotool key F2
  waitfor '^New Game$' >/dev/null
  xdotool key space Return
  waitfor '^Wordrop 3.0 - Playing$' >/dev/null
}

start_game
# The splash is the program's first window, before the main window.
splash=$(waitfor --class wordrop)
if [[ "$(xdotool getwindowname "$splash")" != Wordrop* ]]; then echo "PASS splash first"; else
  echo "FAIL splash first: saw '$(xdotool getwindowname "$splash")'"; status=1; fi
new_game
xdotool type --delay 80 abc
sleep 0.5
expect "word won" "Congratulations, you guessed the word correctly. Click Next or press Enter to continue" "Wordrop 3.0 - Playing"
expect "won counted" "100.00% correct" "Wordrop 3.0 - Playing"

xdotool key Return
sleep 0.3
xdotool type --delay 80 defghi
sleep 0.5
expect "word lost" "Sorry, you lost this one. Click Next or press Enter to continue" "Wordrop 3.0 - Playing"
expect "lost counted" "50.00% correct" "Wordrop 3.0 - Playing"
expect "two attempted" "2 words attempted" "Wordrop 3.0 - Playing"

# The list is used up: the box, then the idle window.
xdotool key Return
waitfor "^Completed$" >/dev/null
xdotool key Return
waitfor '^Wordrop 3.0$' >/dev/null
xdotool windowfocus --sync "$main"  # no window manager hands the focus back

# Options: the time limit switched on (its first page), kept with Enter.
xdotool key alt+v o
options=$(waitfor '^Game Options$')
xdotool mousemove --window "$options" $((1000 / 15)) $((1207 / 15)) click 1
xdotool key Return
while xdotool search --onlyvisible --name '^Game Options$' >/dev/null; do sleep 0.1; done

xdotool windowfocus --sync "$main"
xdotool key alt+g x
timeout 20 tail --pid="$game_pid" -f /dev/null
limit=$(sed -n 's/^Time%20Check=//p' "$XDG_CONFIG_HOME/Wordrop 3.0.conf")
if [ -n "$limit" ] && [ "$limit" != 0 ]; then echo "PASS settings saved: Time Check $limit"; else
  echo "FAIL settings saved: Time Check '$limit'"; status=1; fi

# The restart reads the time limit back: the next word counts down from it.
start_game
new_game
labels=$(atspi labels "Wordrop 3.0 - Playing")
if grep -qxE "$limit|$((limit - 1))" <<<"$labels"; then echo "PASS restart counts down from $limit"; else
  echo "FAIL restart: labels $(tr '\n' '|' <<<"$labels")"; status=1; fi
xdotool key alt+g x
timeout 20 tail --pid="$game_pid" -f /dev/null
exit $status
