#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the asset generator and regenerates every picture, sound, the loading
# clip and the contact sheet. The output is the same byte for byte on every run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root/tools" -B "$root/build-tools" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-tools" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$root/build-tools/make_assets" "$root"
