#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a category file of COUNT words, long enough to keep the loading
# window up for a screenshot.
#   tools/big_category.py FILE COUNT
import sys

path, count = sys.argv[1], int(sys.argv[2])
header = ["WORDROP", "Big List", "Wordrop Team", "1.0", "2026-12-13", "lantern", "Many words", str(count), "", ""]
words = ["lantern", "harbour", "meadow", "thimble", "compass", "orchard"]
with open(path, "w", newline="") as out:
    out.write("\r\n".join(header + [words[i % len(words)] for i in range(count)]) + "\r\n")
