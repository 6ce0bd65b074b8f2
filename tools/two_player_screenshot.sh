#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# docs/two_players.png for the README: the host's window and the guest's side
# by side in the middle of one word, taken by the test in which two copies of
# the game play together, on the private X session of the other screenshots.
#   tools/two_player_screenshot.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
. tools/x_session.sh
bash tests/multiplayer/xvfb_two_programs.sh "$build/wordrop" . docs/two_players.png
