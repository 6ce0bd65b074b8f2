#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings a copy of each catalogue up to date with the sources, as the
# translators' update does, and fails on any text left unfinished, vanished
# from the sources or obsolete.
#   catalogues_complete.sh LUPDATE SOURCE_DIR SOURCES...
set -euo pipefail
lupdate=$1 root=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$root"/translations/*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none "$@" -ts "$copy"
  if ! cmp -s "$ts" "$copy"; then
    echo "FAIL $(basename "$ts") is not up to date with the sources:"
    diff "$ts" "$copy" | head -20
    status=1
  fi
  if grep -nE 'type="(unfinished|vanished|obsolete)"' "$copy"; then
    echo "FAIL $(basename "$ts") has the entries above"
    status=1
  fi
done
[ $status -eq 0 ] && echo "every catalogue complete: $(ls "$root"/translations/*.ts | wc -l)"
exit $status
