#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Screenshots of the main window for the README, under a private X server with
# a window manager: docs/main_idle.png (after startup), docs/main_playing.png
# (mid-word) and the same word in the compact and minimal views
# (docs/main_compact.png, docs/main_minimal.png); the word once more with Qt
# scaling everything twice as large, as on a screen of twice the density
# (docs/main_scaled.png).
#   tools/main_window_screenshots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
show=${1:-build}/tests/main_window_show
screen=2048x1536  # room for the window at twice the size
. tools/x_session.sh

# name | mode of main_window_show | view key | scale
for row in "idle|idle||1" "playing|playing||1" "compact|playing|ctrl+F2|1" "minimal|playing|ctrl+F3|1" \
           "scaled|playing||2" "zoom200|playing|ctrl+equal ctrl+equal ctrl+equal|1"; do
  IFS='|' read -r name mode view scale <<<"$row"
  QT_SCALE_FACTOR=$scale "$show" "$mode" 2>/dev/null &
  app=$!
  window=$(xdotool search --sync --onlyvisible --name '^Wordrop 3.0' | head -n1)
  xdotool windowfocus --sync "$window"
  [ -z "$view" ] || xdotool key $view  # the view's key, or the zoom's presses
  sleep 2.5  # a few ticks of the idle cycle and clock
  shot_window "$window" "docs/main_$name.png"
  kill $app
  wait $app 2>/dev/null || true
  while xdotool search --onlyvisible --name '^Wordrop 3.0' >/dev/null; do sleep 0.1; done
done
