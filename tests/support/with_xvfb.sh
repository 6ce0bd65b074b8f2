#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program on a private X server of its own, so it sees real
# keyboard focus and input. Exits 77 (skipped) when Xvfb or xdotool is missing.
set -u
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb or xdotool is not installed: skipped"
  exit 77
fi
dir=$(mktemp -d)
# -noreset: a server that resets when its last client leaves refuses the
# next one for a moment, and programs here start one after another.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
# The server writes its display number once it accepts clients.
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.1
done
if [ ! -s "$dir/display" ]; then
  echo "Xvfb did not start:"; cat "$dir/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n 1 "$dir/display")"
export QT_QPA_PLATFORM=xcb
# English, unless the test names a language.
export LC_ALL=C.UTF-8 LANGUAGE="${LANGUAGE:-}"
"$@"
