#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up this machine, builds the game, then runs it or its tests.
#   ./build.sh run    build and start the game
#   ./build.sh test   build and run every test
#   ./build.sh bench  build and run the benchmarks
#   ./build.sh package  build the Debian package build/wordrop_<version>-1_amd64.deb
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n libbenchmark-dev
          xvfb xauth xdotool openbox imagemagick fonts-liberation sox
          dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
          dpkg-dev appstream desktop-file-utils reuse lintian man-db
          clang-14 libclang-rt-14-dev
          wamerican wbritish wngerman wfrench wspanish
          hunspell hunspell-en-us hunspell-en-gb hunspell-de-de-frami hunspell-fr hunspell-es)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

mode=${1:-run}
benchmarks=OFF
[ "$mode" = bench ] && benchmarks=ON
cmake --preset release -DWORDROP_BENCHMARKS=$benchmarks >/dev/null
cmake --build --preset release -j"$(nproc)"

case "$mode" in
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "wordrop: no display found (set DISPLAY, or run under xvfb-run)" >&2
      exit 1
    fi
    exec build/wordrop ;;
  test)
    ctest --preset release -j"$(nproc)" ;;
  bench)
    exec build/bench/wordrop_bench ;;
  package)
    cpack --config build/CPackConfig.cmake -G DEB -B build ;;
  *)
    echo "usage: $0 run|test|bench|package" >&2; exit 2 ;;
esac
