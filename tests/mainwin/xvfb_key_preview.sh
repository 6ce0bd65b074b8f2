#!/usr/bin/env bash
# Letters typed under a real X display reach the game through key preview,
# whether a letter button, the Next button or the word display has the focus.
#   xvfb_key_preview.sh path/to/main_window_show
set -euo pipefail
show=$1
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and tells us which.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

status=0
for focus in letter next display; do
  "$show" keys "$focus" 3 >"$work/out" 2>/dev/null &
  app=$!
  window=$(xdotool search --sync --onlyvisible --name '^Wordrop 3.0' | head -n1)
  xdotool windowfocus --sync "$window"
  [ "$focus" = next ] && xdotool key Return
  # Lower case, a digit and punctuation: only the letters guess.
  xdotool type --delay 50 'mgxq7,'
  wait "$app"
  word=$(sed -n 's/^word //p' "$work/out")
  used=$(sed -n 's/^used //p' "$work/out")
  hint=$(sed -n 's/^hint //p' "$work/out")
  expected=$(printf '%s\n' M G X Q "$hint" | sort -u | tr -d '\n')
  if [ "$used" = "$expected" ]; then
    echo "PASS focus on $focus: used $used, word $word"
  else
    echo "FAIL focus on $focus: used '$used', expected '$expected' (word $word)"
    status=1
  fi
done
exit $status
