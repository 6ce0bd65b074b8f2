# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the screenshot scripts: a private X server with a window manager,
# and a way to photograph a window with the frame the window manager gave it.
# metacity draws only the title buttons a window allows, as desktop window
# managers do (and, in its default layout, no minimise button at all).
# The screen is 1024 x 768 unless the sourcing script sets screen=WIDTHxHEIGHT.
command -v metacity >/dev/null || { echo "metacity is not installed (apt-get install metacity)" >&2; exit 1; }
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${screen:-1024x768}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" \
  XDG_DATA_HOME="$work/data"
metacity >/dev/null 2>&1 &
pids+=($!)
# Windows mapped before the window manager runs would get no frame.
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

# shot_window WINDOW-ID FILE: the client window and the frame around it, as
# the window manager reports the frame.
shot_window() {
  local x y w h left right top bottom
  sleep 0.3  # let the frame finish drawing
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
                                   /Width:/{print "w="$2} /Height:/{print "h="$2}')"
  IFS=', ' read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | cut -d= -f2)"
  import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" +repage "$2"
}
