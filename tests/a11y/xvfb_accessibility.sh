#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a screen reader meets it: the built program on a private X
# server, its windows read over the accessibility bus:
#   with_xvfb.sh dbus-run-session -- bash xvfb_accessibility.sh path/to/wordrop
set -euo pipefail
game=$1
. "$(dirname "$0")/../support/xvfb_game.sh"
check() { atspi "$@" && echo "PASS $2"; }

start_game
status=0
main=$(waitfor '^Wordrop 3.0$')
xdotool windowfocus --sync "$main"
xdotool key F2
waitfor '^New Game$' >/dev/null
sleep 0.5
check dialog "New Game" || status=1
# Check the first category and start: the word in play.
xdotool key space Return
waitfor '^Wordrop 3.0 - Playing$' >/dev/null
sleep 0.5
check main "Wordrop 3.0 - Playing" || status=1
# Options opens between words.
xdotool key ctrl+a
sleep 0.3
xdotool key alt+v o
waitfor '^Game Options$' >/dev/null
sleep 0.5
check dialog "Game Options" || status=1
xdotool key Escape
exit $status
