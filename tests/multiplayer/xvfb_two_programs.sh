#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two copies of the built game play one word together over loopback on a
# real X display: the first hosts, the second joins by address; each
# guesses on its turn, the guest sends a chat line, the host solves the
# word, and both end showing the won picture. Then the host leaves and the
# guest ends after its "Connection Closed" box, settings saved.
#   with_xvfb.sh bash xvfb_two_programs.sh path/to/wordrop SOURCE_DIR [SHOT.png]
# SHOT.png, when given, is both windows at the end of the word, side by side.
set -uo pipefail
wordrop=$1
source_dir=$2
shot=${3:-}
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL $*"; exit 1; }
pass() { echo "PASS $*"; }
# Waits up to ten seconds for a visible window of that exact title; prints its id.
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --all --onlyvisible ${2:+--pid "$2"} --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# Waits up to ten seconds until no window of that title is visible.
gone() {
  for _ in $(seq 100); do
    xdotool search --all --onlyvisible --pid "$2" --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# The main window of a game, once its splash (of the same title) has gone.
main_window() {
  for _ in $(seq 100); do
    for id in $(xdotool search --all --onlyvisible --pid "$1" --name '^Wordrop 3.0$' 2>/dev/null); do
      [ "$(xwininfo -id "$id" | awk '/Width:/{print $2}')" = 416 ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# The two windows, with the frames the window manager gave them, as one picture.
shot_pair() {
  local id x y w h left right top bottom x0=100000 y0=100000 x1=0 y1=0
  for id in "$@"; do
    eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
                                     /Width:/{print "w="$2} /Height:/{print "h="$2}')"
    IFS=', ' read -r left right top bottom <<<"$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | cut -s -d= -f2)"
    x=$((x - ${left:-0})); y=$((y - ${top:-0}))
    w=$((w + ${left:-0} + ${right:-0})); h=$((h + ${top:-0} + ${bottom:-0}))
    ((x < x0)) && x0=$x; ((y < y0)) && y0=$y
    ((x + w > x1)) && x1=$((x + w)); ((y + h > y1)) && y1=$((y + h))
  done
  import -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$shot"
}
# Clicks a point given in twips from the corner of a window's client area.
click() { xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1; }
# Whether a main window shows the picture stage of assets/hang$2.png.
shows_stage() {
  local h
  h=$(xwininfo -id "$1" | awk '/Height:/{print $2}')
  import -window "$1" "$work/window.png"
  # The picture sits 2 pixels inside its label at 8,136 below the menu bar;
  # the client area below the menu bar is 465 pixels high.
  convert "$work/window.png" -crop "250x300+10+$((h - 465 + 138))" +repage "$work/stage.png"
  [ "$(compare -metric AE "$work/stage.png" "$source_dir/assets/hang$2.png" null: 2>&1)" = 0 ]
}

if (exec 3<>/dev/tcp/127.0.0.1/22222) 2>/dev/null; then
  echo "port 22222 is taken on this machine: skipped"
  exit 77
fi
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if ! wm_running && command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do wm_running && break; sleep 0.1; done
fi

# One program folder with a single category of one word, XYZ, so that every
# guess below is known to hit or miss whatever letter the hint reveals.
mkdir -p "$work/game/Categories" "$work/host" "$work/guest"
cp "$wordrop" "$work/game/"
cp -r "$source_dir/Media" "$work/game/"
printf 'WORDROP\r\nThree\r\nTester\r\n1.0\r\n2024-01-01\r\nXYZ\r\nOne word\r\n1\r\n\r\n\r\nXYZ\r\n' \
  >"$work/game/Categories/Three.txt"
XDG_CONFIG_HOME="$work/host" XDG_DATA_HOME="$work/host" "$work/game/wordrop" 2>/dev/null &
host=$!
pids+=($host)
XDG_CONFIG_HOME="$work/guest" XDG_DATA_HOME="$work/guest" "$work/game/wordrop" 2>/dev/null &
guest=$!
pids+=($guest)
hw=$(main_window $host) || fail "the host's main window did not come up"
gw=$(main_window $guest) || fail "the guest's main window did not come up"
xdotool windowmove "$hw" 10 30
xdotool windowmove "$gw" 440 30

# The host waits, the guest joins 127.0.0.1 by typing it and pressing Enter.
xdotool windowfocus --sync "$hw"
xdotool key alt+g m
dialog=$(window "Start Multiplayer Game" $host) || fail "no connection dialog at the host"
click "$dialog" 1440 2880  # Wait
window "Waiting for Other Player ..." $host >/dev/null || fail "the host does not wait"
xdotool windowfocus --sync "$gw"
xdotool key alt+g m
dialog=$(window "Start Multiplayer Game" $guest) || fail "no connection dialog at the guest"
click "$dialog" 720 1080      # Join Game
click "$dialog" 2280 2040     # the host box
xdotool type --delay 20 127.0.0.1
xdotool key Return
for w in "$hw" "$gw"; do
  for _ in $(seq 100); do
    [ "$(xdotool getwindowname "$w")" = "Wordrop 3.0 - Multiplayer Mode" ] && break
    sleep 0.1
  done
  [ "$(xdotool getwindowname "$w")" = "Wordrop 3.0 - Multiplayer Mode" ] || fail "window $w is not in two-player mode"
done
pass "connected: both windows in two-player mode"

# The host starts a game with the one category.
xdotool windowfocus --sync "$hw"
xdotool key F2
new=$(window "New Game" $host) || fail "no New Game dialog"
sleep 0.3
xdotool key space
click "$new" 2617 5647  # Start
gone "New Game" $host || fail "the New Game dialog stays"
sleep 1

# Player 1 misses Q, Player 2 misses J, each on their own keyboard.
xdotool windowfocus --sync "$hw"
xdotool key q
sleep 0.7
xdotool windowfocus --sync "$gw"
xdotool key j
sleep 0.7
shows_stage "$hw" 2 || fail "the host does not show two misses"
shows_stage "$gw" 2 || fail "the guest does not show two misses"
pass "guesses from both sides: two misses shown on both"

# The guest chats.
xdotool key ctrl+m
ask=$(window "Send Message" $guest) || fail "no Send Message box at the guest"
xdotool windowfocus --sync "$ask"
xdotool type --delay 20 "hello there"
xdotool key Return
box=$(window "Incoming Message" $host) || fail "no chat box at the host"
xdotool windowfocus --sync "$box"
xdotool key Return
pass "chat line from the guest shown at the host"

# Player 1 has the turn again and solves the word.
xdotool windowfocus --sync "$hw"
xdotool type --delay 300 xyz
sleep 1
shows_stage "$hw" 7 || fail "the host does not show the won word"
shows_stage "$gw" 7 || fail "the guest does not show the won word"
pass "the word ended, won, on both sides"
[ -z "$shot" ] || shot_pair "$hw" "$gw"

# Next at the host: the play list is out.
xdotool key Return
done_box=$(window "Completed" $host) || fail "no Completed box at the host"
xdotool windowfocus --sync "$done_box"
xdotool key Return

# The host leaves; the guest is told and ends with its settings saved.
xdotool windowfocus --sync "$hw"
xdotool key alt+g x
closed=$(window "Connection Closed" $guest) || fail "no Connection Closed box at the guest"
xdotool windowfocus --sync "$closed"
xdotool key Return
for p in $host $guest; do
  for _ in $(seq 100); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$p" 2>/dev/null && fail "program $p did not end"
  wait "$p" || fail "program $p ended with status $?"
done
[ -s "$work/guest/Wordrop 3.0.conf" ] || fail "the guest saved no settings"
pass "the host left, the guest ended after its box, settings saved"
