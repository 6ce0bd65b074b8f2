#!/usr/bin/env bash
# docs/two_players.png for the README: the host's window and the guest's side
# by side in the middle of one word, taken by the test in which two copies of
# the game play together on a private X server (after a build).
#   tools/two_player_screenshot.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tests/support/with_xvfb.sh bash tests/multiplayer/xvfb_two_programs.sh "${1:-build}/wordrop" . docs/two_players.png
