# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that drive the built program on the private X server of
# with_xvfb.sh, inside a session bus of their own (dbus-run-session): starts
# the accessibility bus, lays out a game folder of its own (the program, its
# Media and Categories) with its own settings, and offers helpers.
#   game=path/to/wordrop; . xvfb_game.sh
support=$(dirname "${BASH_SOURCE[0]}")
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "python3-pyatspi is not installed: skipped"
  exit 77
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir "$work/game"
cp "$game" "$work/game/"
cp -r "$(dirname "$game")"/{Categories,Media} "$work/game/"

start_game() {
  "$work/game/wordrop" 2>/dev/null &
  game_pid=$!
  pids+=($game_pid)
}

. "$support/waitfor.sh"

atspi() { /usr/bin/python3 "$support/atspi_tree.py" "$@"; }
