#!/usr/bin/env bash
# The game as a screen reader meets it: the built program on a private X
# server, its windows read over the accessibility bus. Runs inside a session
# bus of its own:
#   with_xvfb.sh dbus-run-session -- bash xvfb_accessibility.sh path/to/wordrop
set -euo pipefail
game=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
pids=()
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "python3-pyatspi is not installed: skipped"
  exit 77
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
# A folder of its own, so the real program finds its categories beside it.
mkdir "$work/game"
cp "$game" "$work/game/"
cp -r "$(dirname "$game")"/{Categories,Media} "$work/game/"
"$work/game/wordrop" 2>/dev/null &
pids+=($!)

waitfor() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1; }
check() { /usr/bin/python3 "$here/atspi_tree.py" "$@" && echo "PASS $2"; }

status=0
main=$(waitfor '^Wordrop 3.0$')
xdotool windowfocus --sync "$main"
xdotool key F2
waitfor '^New Game$' >/dev/null
sleep 0.5
check dialog "New Game" || status=1
# Check the first category and start: the word in play.
xdotool key space Return
waitfor '^Wordrop 3.0 - Playing$' >/dev/null
sleep 0.5
check main "Wordrop 3.0 - Playing" || status=1
# Options opens between words.
xdotool key ctrl+a
sleep 0.3
xdotool key alt+v o
waitfor '^Game Options$' >/dev/null
sleep 0.5
check dialog "Game Options" || status=1
xdotool key Escape
exit $status
