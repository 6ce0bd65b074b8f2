#!/usr/bin/env bash
# Letters typed under a real X display reach the game through key preview,
# whether a letter button, the Next button or the word display has the focus.
# Runs on the private X server of with_xvfb.sh:
#   with_xvfb.sh bash xvfb_key_preview.sh path/to/main_window_show
set -euo pipefail
show=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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
