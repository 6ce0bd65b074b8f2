# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that drive windows on an X server.
# The id of the first visible window whose title matches, within 20 seconds
# (or whose class matches: waitfor --class NAME). A search that meets a window
# closing under it fails, so it is simply tried again.
waitfor() {
  local by=--name id
  [ "$1" = --class ] && { by=--class; shift; }
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible "$by" "$1" 2>/dev/null | head -n1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window '$1'" >&2
  return 1
}
