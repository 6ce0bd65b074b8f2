#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's screenshots of the game in another language, from the real
# program under a private X server with a window manager: the main window
# mid-word (main_playing.png), the New Game dialog with two categories
# checked (new_game.png), the Options dialog with a time limit of 90 seconds
# (options.png) and, where asked, a word with an accented letter found
# (main_accented.png). The manuals show the first three, taken into
# Help/$LANGUAGE. Windows are found by what has the focus, since
# their titles are translated.
#   LANGUAGE=de [ACCENTED=Ü ACCENTED_KEYS="u e r"] tools/language_screenshots.sh [build folder, default build] [output folder, default docs/$LANGUAGE]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/${LANGUAGE:?set LANGUAGE to the language to show}}
mkdir -p "$out"
. tools/x_session.sh

mkdir "$work/game"
cp "$build/wordrop" "$work/game/"
cp -r Categories Media "$build/translations" "$work/game/"
# Starts the game; $main is the main window.
start_game() {
  "$work/game/wordrop" 2>/dev/null &
  pids+=($!)
  main=$(xdotool search --sync --onlyvisible --name '^Wordrop 3.0$' | head -1)
  xdotool windowfocus --sync "$main"
}
# Opens the New Game dialog.
open_new_game() {
  xdotool key F2
  until [ "$(xdotool getactivewindow)" != "$main" ]; do sleep 0.1; done
  sleep 0.5
}

start_game
# Options, before a word is in play (it cannot open during one), reached
# through the menu bar by keys that are the same in every language (a tap of
# Alt; View is the third menu, Options its fifth item, after Zoom): the time limit
# switched on and set to 90 seconds, as in the English manual.
xdotool key alt
sleep 0.2
xdotool key Right Right Down Down Down Down Down Return
until [ "$(xdotool getactivewindow)" != "$main" ]; do sleep 0.1; done
sleep 0.5
options=$(xdotool getactivewindow)
xdotool mousemove --window "$options" $((1000 / 15)) $((1207 / 15)) click 1  # the "On" button of the first page
xdotool mousemove --window "$options" $((3005 / 15)) $((3315 / 15)) click 1  # the slider's handle, at 60
xdotool key Right Right Right Right Right Right
shot_window "$options" "$out/options.png"
xdotool key Escape
until [ "$(xdotool getactivewindow)" = "$main" ]; do sleep 0.1; done

# New Game: the first and the third category checked, the word list started.
open_new_game
xdotool key space Down Down space
sleep 0.3
shot_window "$(xdotool getactivewindow)" "$out/new_game.png"
xdotool key Return
until [ "$(xdotool getactivewindow)" = "$main" ]; do sleep 0.1; done

# A few letters into the word, then a wrong one or two: the word mid-play.
sleep 1
for letter in e a r; do xdotool key "$letter"; sleep 0.2; done
sleep 1
shot_window "$main" "$out/main_playing.png"

# Only for a language whose lists have accented letters: the same window on a
# list of that language's words holding $ACCENTED (for German, Ü), after that
# letter's base and a few more were typed (main_accented.png).
[ -n "${ACCENTED:-}" ] || exit 0
kill "${pids[-1]}"
rm -rf "$work/game/Categories"
mkdir -p "$work/game/Categories/$LANGUAGE"
python3 - "$ACCENTED" "$work/game/Categories/$LANGUAGE/$LANGUAGE.txt" Categories/"$LANGUAGE"/*.txt <<'PY'
import sys
accented, out, lists = sys.argv[1], sys.argv[2], sys.argv[3:]
words, header = [], None
for path in lists:
    lines = open(path, 'rb').read().decode('cp1252').split('\r\n')
    header = header or lines[:10]
    words += [w for w in lines[10:] if accented in w.upper()]
header[7] = str(len(words))
open(out, 'wb').write(('\r\n'.join(header + words) + '\r\n').encode('cp1252'))
PY
start_game
open_new_game
xdotool key space Return
until [ "$(xdotool getactivewindow)" = "$main" ]; do sleep 0.1; done
sleep 1
for letter in ${ACCENTED_KEYS:?name the keys to type}; do xdotool key "$letter"; sleep 0.2; done
sleep 1
shot_window "$main" "$out/main_accented.png"
