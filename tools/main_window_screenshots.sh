#!/usr/bin/env bash
# Screenshots of the main window for the README, under a private X server with
# a window manager: docs/main_idle.png (after startup), docs/main_playing.png
# (mid-word) and the same word in the compact and minimal views
# (docs/main_compact.png, docs/main_minimal.png).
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
openbox >/dev/null 2>&1 &
# Windows mapped before the window manager runs would get no frame.
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

# name | mode of main_window_show | view key
for row in "idle|idle|" "playing|playing|" "compact|playing|ctrl+F2" "minimal|playing|ctrl+F3"; do
  IFS='|' read -r name mode view <<<"$row"
  "$show" "$mode" 2>/dev/null &
  app=$!
  window=$(xdotool search --sync --onlyvisible --name '^Wordrop 3.0' | head -n1)
  xdotool windowfocus --sync "$window"
  [ -z "$view" ] || xdotool key "$view"
  sleep 2.5  # a few ticks of the idle cycle and clock
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
                                       /Width:/{print "w="$2} /Height:/{print "h="$2}')"
  IFS=', ' read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | cut -d= -f2)"
  import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" +repage \
    "docs/main_$name.png"
  kill $app
  wait $app 2>/dev/null || true
  while xdotool search --onlyvisible --name '^Wordrop 3.0' >/dev/null; do sleep 0.1; done
done
