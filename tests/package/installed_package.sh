#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a player installs it: the Debian package is made from the
# build and checked by lintian, unpacked into a root of its own, its desktop
# entry, software centre file, manual page, copyright and changelog are
# validated, and the installed command answers without a display and is
# started until its main window shows, then left through Game > Exit. Runs
# on the private X server of with_xvfb.sh:
#   with_xvfb.sh bash installed_package.sh BUILD_FOLDER VERSION
# Exits 77 (skipped) when a tool it needs is missing.
set -u
build=$1
version=$2
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog desktop-file-validate appstreamcli identify \
            lintian man; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null; rm -rf "$work"' EXIT

status=0
check() {  # description, then the command that must succeed
  local what=$1
  shift
  if "$@"; then echo "PASS $what"; else echo "FAIL $what"; status=1; fi
}
fail() { echo "FAIL $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack"; }
# The first packaging of the release is its revision 1.
deb="$work/out/wordrop_${version}-1_amd64.deb"
[ -f "$deb" ] || { ls "$work/out"; fail "the package is named wordrop_${version}-1_amd64.deb"; }
# Errors, warnings and informational tags fail; pedantic ones are shown.
check "lintian finds nothing but pedantic tags" \
  lintian --fail-on error,warning,info --display-info --pedantic "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
check "the libraries the program links are found for its dependencies" \
  grep -q 'libqt6widgets6 (>= [0-9.]*).*libstdc++6' <<<"$depends"

root="$work/root"
dpkg -x "$deb" "$root" || fail "dpkg -x"
id=org.wordrop.wordrop
lib="$root/usr/lib/wordrop"
check "the program is installed with its data beside it" \
  test -x "$lib/wordrop" -a -d "$lib/Categories" -a -f "$lib/Media/load.avi" -a -f "$lib/Help/index.html"
for language in de fr es; do
  check "the manual in $language is installed beside the English one" test -f "$lib/Help/$language/index.html"
  check "the game's texts in $language are installed" test -s "$lib/translations/wordrop_$language.qm"
  check "the lists in $language are installed" test "$(find "$lib/Categories/$language" -type f | wc -l)" -ge 10
done
grep -q 'qt6-translations-l10n' <<<"$depends" || fail "the toolkit's translations are not a dependency"
check "the command among the games leads to the program" \
  test "$(readlink -f "$root/usr/games/wordrop")" = "$(readlink -f "$lib/wordrop")"
for size in 16 32 48 64 128 256; do
  check "the ${size} px icon" \
    test "$(identify -format '%m %wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")" = "PNG ${size}x${size}"
done
desktop="$root/usr/share/applications/$id.desktop"
check "the desktop entry is valid" desktop-file-validate "$desktop"
check "the desktop entry starts the command on the PATH" grep -qx "Exec=wordrop" "$desktop"
check "the desktop entry shows the installed icon" grep -qx "Icon=$id" "$desktop"
check "the desktop entry is a logic game" grep -qx "Categories=Game;LogicGame;" "$desktop"
# Validating the installed tree also finds the desktop entry it launches.
check "the software centre file is valid" appstreamcli validate-tree --no-net "$root"
check "the software centre file raises no warning" \
  appstreamcli validate --no-net --strict --pedantic "$root/usr/share/metainfo/$id.metainfo.xml"
for field in "<project_license>GPL-3.0-or-later</project_license>" "<developer_name>Wordrop developers</developer_name>" \
             "<release version=\"$version\""; do
  check "the software centre file holds $field" grep -qF "$field" "$root/usr/share/metainfo/$id.metainfo.xml"
done
# Each language the manual is in is spoken by the game's entry in the menus
# and in the software centre: a generic name, comment and keywords, a
# summary, and every paragraph of the descriptions translated.
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
paragraphs=$(grep -c '<p>' "$metainfo")
for language in de fr es; do
  for key in GenericName Comment Keywords; do
    check "the desktop entry has its $key in $language" grep -q "^$key\[$language\]=." "$desktop"
  done
  check "the software centre file has its summary in $language" \
    grep -q "<summary xml:lang=\"$language\">.\+</summary>" "$metainfo"
  check "the software centre file has each of its $paragraphs paragraphs in $language" \
    test "$(grep -c "<p xml:lang=\"$language\">" "$metainfo")" -eq "$paragraphs"
done

doc="$root/usr/share/doc/wordrop"
check "the copyright file is in Debian's machine-readable format" \
  grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$doc/copyright"
check "the copyright file puts everything under the GPL 3 or later" \
  grep -qzP "Files: \*\nCopyright: 2026 Wordrop developers\nLicense: GPL-3\+\n" "$doc/copyright"
changes=$(zcat "$doc/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version)
check "the changelog's latest entry is the package's version" \
  test "$changes" = "$(dpkg-deb -f "$deb" Version)" -a "$changes" = "$version-1"

manual="$root/usr/share/man/man6/wordrop.6.gz"
check "the manual page renders without a warning" \
  test -z "$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>/dev/null)
check "the manual page names the game" grep -q "wordrop - word-guessing game of the hangman kind" <<<"$page"

# From a terminal without a display, as after installing.
terminal() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/wordrop" "$@"; }
help=$(terminal --help)
check "the installed command's --help answers without a display" test $? -eq 0 -a -n "$help"
options=$(sed -n '/^OPTIONS/,/^FILES/p' <<<"$page")
for option in $(grep -o -- '--[a-z]*' <<<"$help" | sort -u); do
  check "the manual page explains $option, which --help names" grep -q -- "^ *$option" <<<"$options"
done
check "the installed command's --version is the package's version" \
  test "$(terminal --version)" = "Wordrop $version"

# A player of their own: nothing is read from or written to this machine's
# home folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME"
"$root/usr/games/wordrop" 2>"$work/stderr" &
game=$!
. "$(dirname "$0")/../support/waitfor.sh"
main=$(waitfor '^Wordrop 3.0$') || true
[ -n "$main" ] || { cat "$work/stderr"; fail "the installed program shows its main window"; }
echo "PASS the installed program shows its main window"
check "the player's own category folder is made in their data folder" test -d "$work/data/wordrop/Categories"

# Game > Exit from the keyboard; the menu may take a moment to open, so the
# keys are sent again until the program has ended.
for _ in $(seq 20); do
  xdotool windowfocus "$main" key alt+g 2>/dev/null
  sleep 0.3
  xdotool key x 2>/dev/null
  for _ in $(seq 10); do kill -0 "$game" 2>/dev/null || break 2; sleep 0.1; done
done
if kill -0 "$game" 2>/dev/null; then
  fail "Game > Exit ends the program"
fi
wait "$game"
check "Game > Exit ends the program normally" test $? -eq 0
game=
check "the settings are saved in the player's own folder" test -f "$work/config/Wordrop 3.0.conf"
exit $status
