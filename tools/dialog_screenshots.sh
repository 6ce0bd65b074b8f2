#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Screenshots of the dialogs for the README, taken from the real program under
# a private X server with a window manager, so each dialog shows with
# the frame and title bar the window manager gives it: new_game.png,
# options.png, about.png and loading.png in docs/. The dialogs are left
# with Escape and Enter, as a player would. To see them as on a screen of
# twice the density, set QT_SCALE_FACTOR=2 (a whole number) and give another
# output folder.
#   tools/dialog_screenshots.sh [build folder, default build] [output folder, default docs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs}
mkdir -p "$out"
scale=${QT_SCALE_FACTOR:-1}
screen=2048x1536  # room for the windows at twice the size
. tools/x_session.sh

# A program folder of its own: the game, its Media and the sample categories.
program() {
  rm -rf "$work/game" && mkdir "$work/game"
  cp "$build/wordrop" "$work/game/"
  cp -r Categories Media "$work/game/"
  "$work/game/wordrop" 2>/dev/null &
  pids+=($!)
  xdotool search --sync --onlyvisible --name '^Wordrop 3.0$' >/dev/null
}

# The window with the given title, with the frame the window manager gave it.
shot() {
  shot_window "$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)" "$2"
}

# Waits until the window with the given title has gone and the main window
# has the focus back.
gone() {
  while xdotool search --onlyvisible --name "^$1\$" >/dev/null; do sleep 0.1; done
  until xdotool getwindowfocus getwindowname | grep -q '^Wordrop 3.0$'; do sleep 0.1; done
}

# Clicks a point of a window given in twips from its client area's corner.
click() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" | head -1)
  xdotool mousemove --window "$id" $(($2 * scale / 15)) $(($3 * scale / 15)) click 1
}

# New Game: two categories checked, the second one described.
program
xdotool key F2
xdotool search --sync --onlyvisible --name '^New Game$' >/dev/null
sleep 0.3
xdotool key space Down Down Down space
sleep 0.3
shot "New Game" "$out/new_game.png"
xdotool key Escape
gone "New Game"

# Options: the time limit switched on and set to 90 seconds.
xdotool key alt+v o
xdotool search --sync --onlyvisible --name '^Game Options$' >/dev/null
click "Game Options" 1000 1207  # the "On" button of the first page
click "Game Options" 3005 3315  # the slider's handle, at 60
xdotool key Right Right Right Right Right Right
sleep 0.3
shot "Game Options" "$out/options.png"
xdotool key Escape
gone "Game Options"

# About: a few seconds in, with a contributor's name on show.
xdotool key alt+h a
xdotool search --sync --onlyvisible --name '^About Wordrop$' >/dev/null
sleep 3.5
shot "About Wordrop" "$out/about.png"
click "About Wordrop" 1500 1500  # a click anywhere closes it
gone "About Wordrop"

# Loading: a long category read after a short one, caught half-way.
tools/big_category.py "$work/game/Categories/Big List.txt" 3000000
xdotool key F2
xdotool search --sync --onlyvisible --name '^New Game$' >/dev/null
sleep 0.3
xdotool key space Down space Return
xdotool search --sync --onlyvisible --name '^Loading Categories$' >/dev/null
sleep 0.6
shot "Loading Categories" "$out/loading.png"
