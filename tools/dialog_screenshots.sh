#!/usr/bin/env bash
# Screenshots of the dialogs for the README, taken from the real program under
# a private X server with a window manager, openbox, so each dialog shows with
# the frame and title bar the window manager gives it: docs/new_game.png,
# docs/options.png, docs/about.png, docs/loading.png. The dialogs are left
# with Escape and Enter, as a player would.
#   tools/dialog_screenshots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
command -v openbox >/dev/null || { echo "openbox is not installed (./build.sh installs it)" >&2; exit 1; }
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
pids=($xvfb)
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config"
openbox >/dev/null 2>&1 &
pids+=($!)
# Windows mapped before the window manager runs would get no frame.
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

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
  local id x y w h left right top bottom
  id=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
  eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
                                     /Width:/{print "w="$2} /Height:/{print "h="$2}')"
  IFS=', ' read -r left right top bottom <<<"$(xprop -id "$id" _NET_FRAME_EXTENTS | cut -d= -f2)"
  import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" +repage "$2"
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
  xdotool mousemove --window "$id" $(($2 / 15)) $(($3 / 15)) click 1
}

# New Game: two categories checked, the second one described.
program
xdotool key F2
xdotool search --sync --onlyvisible --name '^New Game$' >/dev/null
sleep 0.3
xdotool key space Down Down Down space
sleep 0.3
shot "New Game" docs/new_game.png
xdotool key Escape
gone "New Game"

# Options: the time limit switched on and set to 90 seconds.
xdotool key alt+v o
xdotool search --sync --onlyvisible --name '^Game Options$' >/dev/null
click "Game Options" 1000 1207  # the "On" button of the first page
click "Game Options" 3005 3315  # the slider's handle, at 60
xdotool key Right Right Right Right Right Right
sleep 0.3
shot "Game Options" docs/options.png
xdotool key Escape
gone "Game Options"

# About: a few seconds in, with a contributor's name on show.
xdotool key alt+h a
xdotool search --sync --onlyvisible --name '^About Wordrop$' >/dev/null
sleep 3.5
shot "About Wordrop" docs/about.png
click "About Wordrop" 1500 1500  # a click anywhere closes it
gone "About Wordrop"

# Loading: a long category read after a short one, caught half-way.
python3 - "$work/game/Categories/Big List.txt" <<'EOF'
import sys
header = ["WORDROP", "Big List", "Wordrop Team", "1.0", "2026-12-13", "lantern", "Many words", "3000000", "", ""]
words = ["lantern", "harbour", "meadow", "thimble", "compass", "orchard"]
with open(sys.argv[1], "w", newline="") as out:
    out.write("\r\n".join(header + [words[i % len(words)] for i in range(3000000)]) + "\r\n")
EOF
xdotool key F2
xdotool search --sync --onlyvisible --name '^New Game$' >/dev/null
sleep 0.3
xdotool key space Down space Return
xdotool search --sync --onlyvisible --name '^Loading Categories$' >/dev/null
sleep 0.6
shot "Loading Categories" docs/loading.png
