#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Letters typed under a real X display reach the game through key preview,
# whatever has the focus; keys that go to the menu bar or an open menu, and
# Enter or Space, never guess. Alt+N and Enter start the next word in every view. Runs on the private X server of with_xvfb.sh:
#   with_xvfb.sh bash xvfb_key_preview.sh path/to/main_window_show
set -euo pipefail
show=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | focus | keys pressed first | text typed | letters guessed besides the hint
rows=(
  "focus on a letter button|letter||mgxq7,|MGXQ"
  "focus on Next, Enter starts the word|next|Return|mgxq7,|MGXQ"
  "focus on the word display|display||mgxq7,|MGXQ"
  "Alt tapped, then a letter goes to the menu bar|display|alt j Escape Escape|m|M"
  "F10, then a letter|display|F10 j Escape Escape|m|M"
  "Enter twice at a word's end starts one word|next|Return Return||"
  "Space on the word display|display|space space|g|G"
  "Alt+N starts the next word, twice|next|alt+n ctrl+a alt+n||"
  "compact view: Alt+N starts the next word, twice|next|ctrl+F2 alt+n ctrl+a alt+n||"
  "minimal view: Alt+N starts the next word, twice|next|ctrl+F3 alt+n ctrl+a alt+n||"
  "minimal view: Enter starts the next word|next|ctrl+F3 Return||"
)

status=0
for row in "${rows[@]}"; do
  IFS='|' read -r name focus keys text letters <<<"$row"
  "$show" keys "$focus" 3 >"$work/out" 2>/dev/null &
  app=$!
  window=$(xdotool search --sync --onlyvisible --name '^Wordrop 3.0' | head -n1)
  xdotool windowfocus --sync "$window"
  for key in $keys; do
    xdotool key "$key"
    sleep 0.2
  done
  [ -z "$text" ] || xdotool type --delay 50 "$text"
  wait "$app"
  word=$(sed -n 's/^word //p' "$work/out")
  used=$(sed -n 's/^used //p' "$work/out")
  hint=$(sed -n 's/^hint //p' "$work/out")
  expected=$(printf '%s\n' $(grep -o . <<<"$letters") "$hint" | sort -u | tr -d '\n')
  if [ "$used" = "$expected" ] && [ "$word" != MAGNETIC ]; then
    echo "PASS $name: used $used, word $word"
  else
    echo "FAIL $name: used '$used', expected '$expected' (word $word)"
    status=1
  fi
done
exit $status
