#!/usr/bin/env bash
# Screenshots of the main window for the README, under a private X server:
# docs/main_idle.png (after startup) and docs/main_playing.png (mid-word).
#   tools/main_window_screenshots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
show=${1:-build}/tests/main_window_show
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb

for mode in idle playing; do
  "$show" "$mode" 2>/dev/null &
  app=$!
  xdotool search --sync --onlyvisible --name '^Wordrop 3.0' >/dev/null
  sleep 2.5  # a few ticks of the idle cycle and clock
  import -window root "$work/root.png"
  read -r w h <<<"$(xdotool search --onlyvisible --name '^Wordrop 3.0' getwindowgeometry | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')"
  convert "$work/root.png" -crop "${w}x${h}+0+0" +repage "docs/main_$mode.png"
  kill $app
  wait $app 2>/dev/null || true
done
