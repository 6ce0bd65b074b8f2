#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every window of the game at every zoom step, to look at before calling a
# zoomed layout done: for each step the splash, the main window idle and with
# a word in play in its three views, New Game, a message box, Loading, Options,
# Multiplayer and About, as ZOOM-NAME.png in the output folder. The step comes
# from the settings store, as at a player's next start. The screen is large
# enough for the main window at 300%.
#   tools/zoom_screenshots.sh [build folder, default build] [output folder, default build/zoom-shots] [steps]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-build/zoom-shots}
steps=${3:-100 125 150 200 250 300}
mkdir -p "$out"
screen=3840x2400
. tools/x_session.sh

rm -rf "$work/game" && mkdir "$work/game"
cp "$build/wordrop" "$work/game/"
cp -r Categories Media "$work/game/"
# A long category, so that the loading window stays long enough to be seen.
tools/big_category.py "$work/game/Categories/Big List.txt" 1000000

shot() {
  shot_window "$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)" "$2"
}
gone() {
  while xdotool search --onlyvisible --name "^$1\$" >/dev/null; do sleep 0.1; done
  xdotool windowfocus --sync "$window"
}
# Opens a dialog with keys, photographs it and leaves it with Escape.
dialog() {
  local title=$1 name=$2
  shift 2
  xdotool key "$@"
  xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
  sleep 0.5
  shot "$title" "$out/$zoom-$name.png"
  xdotool key Escape
  gone "$title"
}

for zoom in $steps; do
  rm -rf "$work/config" && mkdir -p "$work/config"
  printf '[View]\nZoom=%s\n' "$zoom" >"$work/config/Wordrop 3.0.conf"
  "$work/game/wordrop" 2>/dev/null &
  app=$!
  # The splash, centred on the screen, at 6000 x 4500 twips.
  sleep 0.6
  w=$((400 * zoom / 100)) h=$((300 * zoom / 100))
  import -window root -crop "${w}x${h}+$(((3840 - w) / 2))+$(((2400 - h) / 2))" +repage "$out/$zoom-splash.png"
  window=$(xdotool search --sync --onlyvisible --name '^Wordrop 3.0$' | head -1)
  xdotool windowfocus --sync "$window"
  shot_window "$window" "$out/$zoom-main-idle.png"

  dialog "New Game" new-game F2
  # Before a word is in play, which would take the menus' letters as guesses.
  dialog "Game Options" options alt+v o
  dialog "Start Multiplayer Game" multiplayer alt+g m
  dialog "About Wordrop" about alt+h a
  # New Game with nothing checked: the game's own message box.
  xdotool key F2
  xdotool search --sync --onlyvisible --name '^New Game$' >/dev/null
  sleep 0.3
  xdotool key Return
  xdotool search --sync --onlyvisible --name '^Select Category$' >/dev/null
  shot "Select Category" "$out/$zoom-message-box.png"
  xdotool key Return
  # Big List is the first category: checked with the second, then loaded.
  xdotool key space Down space Return
  xdotool search --sync --onlyvisible --name '^Loading Categories$' >/dev/null
  sleep 0.3
  shot "Loading Categories" "$out/$zoom-loading.png"
  gone "Loading Categories"
  sleep 0.5
  xdotool key e t a
  for view in standard:ctrl+F1 compact:ctrl+F2 minimal:ctrl+F3; do
    xdotool key "${view#*:}"
    sleep 0.5
    shot_window "$window" "$out/$zoom-main-${view%%:*}.png"
  done

  kill $app
  wait $app 2>/dev/null || true
  while xdotool search --onlyvisible --name '^Wordrop 3.0$' >/dev/null; do sleep 0.1; done
done
