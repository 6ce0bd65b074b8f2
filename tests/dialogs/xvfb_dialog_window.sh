#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The dialogs under a real window manager (openbox), driven from the keyboard:
# New Game is transient for the main window, so minimising it takes the main
# window along and never leaves the blocked main window alone on screen;
# Escape leaves New Game, Enter presses Ok in Game Options. The program runs
# from a folder whose name is not valid UTF-8: it still finds its categories.
# Runs on the private X server of with_xvfb.sh:
#   with_xvfb.sh bash xvfb_dialog_window.sh path/to/wordrop source/folder
# Exits 77 (skipped) when openbox is missing.
set -u
wordrop=$1
source=$2
command -v openbox >/dev/null || { echo "openbox is not installed: skipped"; exit 77; }
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
openbox >/dev/null 2>&1 &
pids+=($!)
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done

game="$work/jeu"$'\xe9'
mkdir "$game"
cp "$wordrop" "$game/"
cp -r "$source/Categories" "$source/Media" "$game/"
"$game/wordrop" 2>/dev/null &
pids+=($!)
. "$(dirname "$0")/../support/waitfor.sh"
main=$(waitfor '^Wordrop 3.0$')

status=0
check() {  # description, then the command that must succeed
  local what=$1
  shift
  if "$@"; then echo "PASS $what"; else echo "FAIL $what"; status=1; fi
}
# Waits, up to 10 seconds, for a command to succeed.
eventually() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}
state() { xprop -id "$1" WM_STATE | awk '/window state/ {print $3}'; }
is() { [ "$(state "$1")" = "$2" ]; }
owner() { xprop -id "$1" WM_TRANSIENT_FOR | awk '{print $NF}'; }
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null; }
gone() { ! xdotool search --name "^$1\$" >/dev/null; }  # not even minimised
focused() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }

xdotool key F2
check "F2 opens New Game" eventually shown "New Game"
dialog=$(xdotool search --onlyvisible --name '^New Game$' | head -n1)
check "New Game is transient for the main window" [ "$(owner "$dialog")" = "$(printf '0x%x' "$main")" ]
xdotool windowminimize "$dialog"
check "minimising New Game minimises the main window with it" eventually is "$main" Iconic
xdotool windowactivate "$main" 2>/dev/null || true
check "restoring the main window brings New Game back" eventually is "$dialog" Normal
check "New Game has the focus again" eventually focused "New Game"
xdotool key Escape
check "Escape leaves New Game" eventually gone "New Game"
check "the main window is no longer paused" eventually focused "Wordrop 3.0"

xdotool key alt+v o
check "Game Options opens with the focus" eventually focused "Game Options"
xdotool key Return
check "Enter leaves Game Options" eventually gone "Game Options"
exit $status
