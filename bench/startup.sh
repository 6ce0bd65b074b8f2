#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up time on a private X server (Xvfb, no window manager): from process
# start to the splash mapped and to the main window mapped, the median of RUNS
# runs (11 unless given), beside a bare Qt window built in the same build.
# Then the resident memory of each, idle for 8 seconds after its window
# mapped (the gallows' idle round of 7 stages), the median of 3 runs.
#   bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
if [ "${2:-}" != --on-display ]; then
  cmake --preset release -DWORDROP_BENCHMARKS=ON >/dev/null
  cmake --build --preset release -j"$(nproc)" --target wordrop map_timer bare_window >/dev/null
  exec tests/support/with_xvfb.sh "$0" "$runs" --on-display
fi

# The windows' titles: the splash sets none, so it bears the program's name.
splash=wordrop
main='Wordrop 3.0'
bare='Bare window'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The settings and the player's folder the game makes stay in here.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

timer=build/bench/map_timer
game() { "$timer" "$splash" "$main" -- build/wordrop; }
reference() { "$timer" "$bare" -- build/bench/bare_window; }
# Not counted: the first start writes the settings and fills the file cache.
game >/dev/null
reference >/dev/null
# Taken in turns, so that other work on the machine weighs on both alike.
for _ in $(seq "$runs"); do
  game >>"$work/times"
  reference >>"$work/times"
done

idle=(--resident-after 8000)
for _ in 1 2 3; do
  "$timer" "${idle[@]}" "$main" -- build/wordrop | sed -n 's/ kB resident$/ game/p' >>"$work/memory"
  "$timer" "${idle[@]}" "$bare" -- build/bench/bare_window | sed -n 's/ kB resident$/ bare/p' >>"$work/memory"
done

# median TITLE FILE: the median of the numbers before TITLE in FILE.
median() {
  awk -v title="$1" '{ t = $0; sub(/^[^ ]* /, "", t) } t == title { print $1 }' "$2" | sort -n |
    awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
splash_ms=$(median "$splash" "$work/times")
main_ms=$(median "$main" "$work/times")
bare_ms=$(median "$bare" "$work/times")
game_kb=$(median game "$work/memory")
bare_kb=$(median bare "$work/memory")
printf 'median of %d runs, milliseconds from process start\n' "$runs"
printf '  splash mapped        %8.1f\n' "$splash_ms"
printf '  main window mapped   %8.1f\n' "$main_ms"
printf '  bare window mapped   %8.1f\n' "$bare_ms"
awk -v s="$splash_ms" -v b="$bare_ms" 'BEGIN { r = s / b; printf "  splash / bare window %8.2f (target at most 2: %s)\n", r, r <= 2 ? "met" : "missed" }'
printf 'median of 3 runs, resident memory idle\n'
awk -v g="$game_kb" -v b="$bare_kb" 'BEGIN { printf "  main window idle     %8.1f MB\n  bare window idle     %8.1f MB\n", g / 1024, b / 1024 }'
