#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program started in each language the desktop may name, its texts
# read over the accessibility bus: a menu title, the status between games,
# the New Game dialog's title, and the button of a message box (the toolkit's
# own text). One row a language; a language the game lacks falls back to
# English.
#   with_xvfb.sh dbus-run-session -- bash xvfb_languages.sh path/to/wordrop
set -euo pipefail
game=$1
. "$(dirname "$0")/../support/xvfb_game.sh"
cp -r "$(dirname "$game")/translations" "$work/game/"

# LANGUAGE | menu | idle status | New Game's title | message box button
rows=(
  "en|Game|Welcome to Wordrop 3.0|New Game|OK"
  "it|Game|Welcome to Wordrop 3.0|New Game|OK"
  "de|Spiel|Willkommen bei Wordrop 3.0|Neues Spiel|OK"
  "fr|Partie|Bienvenue dans Wordrop 3.0|Nouvelle partie|OK"
  "es|Juego|Bienvenido a Wordrop 3.0|Nueva partida|Aceptar"
)
status=0
has() { grep -qxF "$1" <<<"$texts" || { echo "FAIL $language: no '$1' in:"; echo "$texts"; status=1; }; }
for row in "${rows[@]}"; do
  IFS='|' read -r language menu idle dialog button <<<"$row"
  export LANGUAGE=$language
  start_game
  main=$(waitfor '^Wordrop 3.0$')
  sleep 0.5
  texts=$(atspi texts)
  has "menu: $menu"
  has "label: $idle"
  # New Game, then OK with no category chosen: the toolkit's message box.
  xdotool windowfocus --sync "$main"
  xdotool key F2
  waitfor "^$dialog\$" >/dev/null || { echo "FAIL $language: no window '$dialog'"; status=1; }
  sleep 0.5
  xdotool key Return
  sleep 1
  # The box's own lines: from its title to the next window.
  texts=$(atspi texts | awk '/^(frame|dialog|alert): /{box = /^alert: /} box')
  has "push button: $button"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  [ $status -eq 0 ] && echo "PASS $language"
done
exit $status
