#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The long two-player game: test_long_game with WORDS words (1,000 unless
# given), off screen, its settings and data in a folder of its own. Prints
# what the game went through, the memory after the first tenth of the words
# and at the end, and the time taken; exits as the test does.
#   tests/multiplayer/long_game.sh [WORDS]
# BUILD: the build folder (build/), built with the test.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD:-$root/build}
words=${1:-1000}
cmake --build "$build" --target test_long_game >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
start=$(date +%s)
status=0
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data \
  XDG_RUNTIME_DIR=$scratch WORDROP_SOURCE_DIR=$root WORDROP_BUILD_DIR=$build \
  WORDROP_LONG_GAME_WORDS=$words "$build/tests/test_long_game" -maxwarnings 0 >"$scratch/log" 2>&1 || status=$?
grep -E 'QINFO|FAIL|Totals' "$scratch/log" | sed 's/^QINFO *: [^)]*) //'
echo "$(($(date +%s) - start)) s"
exit $status
