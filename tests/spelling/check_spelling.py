#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every word of the shipped category lists is spelled as its language's
Debian word list has it, or is a name that list lacks and that the language's
exceptions file beside this script holds.

    check_spelling.py SOURCE_DIR [DICT_DIR]

A phrase is checked part by part, cut at blanks and hyphens; an elided French
article or pronoun (l', qu') is checked on its own when the dictionary lacks
the whole. Case is ignored. The list of dishes from abroad is checked
against every language's word list, since its words come from them. An exception the dictionary knows, or one no list
uses, is reported too, so the exceptions stay few and true.
"""

import pathlib
import re
import sys

HEADER_LINES = 10
# The punctuation the lists may hold besides letters and blanks.
PUNCTUATION = set("',.-")

# Folder under Categories/, the word lists it is checked against (any one
# suffices), its exceptions file and its list of dishes from abroad.
LANGUAGES = [
    ("", ["american-english", "british-english"], "en.txt", "Food from Abroad.txt"),
    ("de", ["ngerman"], "de.txt", "Essen aus aller Welt.txt"),
    ("fr", ["french"], "fr.txt", "Cuisine du monde.txt"),
    ("es", ["spanish"], "es.txt", "Comida del mundo.txt"),
]


def read_words(path):
    dictionary = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            dictionary.add(line.lower())
    return dictionary


def parts_of(line):
    for chunk in re.split(r"[ \-]+", line):
        part = chunk.strip(",.")
        if part:
            yield part


def spellings(part):
    # The French word list writes the ligatures out as two letters.
    yield part
    spelled_out = part.replace("œ", "oe").replace("æ", "ae")
    if spelled_out != part:
        yield spelled_out


def found(word, dictionary, exceptions, used):
    if word in exceptions:
        used.add(word)
        return True
    return any(spelling in dictionary for spelling in spellings(word))


def known(part, dictionary, exceptions, used):
    if found(part, dictionary, exceptions, used):
        return True
    if "'" not in part:
        return False
    pieces = part.split("'")
    elided = [piece + "'" for piece in pieces[:-1]]
    return all([found(piece, dictionary, exceptions, used) for piece in elided + [pieces[-1]]])


def check_language(source, language, everywhere, dict_dir):
    folder, dictionaries, exceptions_name, abroad = language
    faults = []
    dictionary = set()
    for name in dictionaries:
        dictionary |= read_words(dict_dir / name)
    exceptions_path = pathlib.Path(__file__).parent / "exceptions" / exceptions_name
    exceptions = read_words(exceptions_path)
    for word in sorted(exceptions & dictionary):
        faults.append(f"{exceptions_path.name}: {word} is in the dictionary")
    used = set()
    lists = sorted(p for p in (source / "Categories" / folder).iterdir() if p.is_file())
    if not lists:
        faults.append(f"Categories/{folder}: no lists")
    if abroad not in (path.name for path in lists):
        faults.append(f"Categories/{folder}: no {abroad}")
    for path in lists:
        words = everywhere if path.name == abroad else dictionary
        lines = path.read_bytes().decode("cp1252").split("\r\n")[HEADER_LINES:]
        if lines and lines[-1] == "":
            lines.pop()
        for number, line in enumerate(lines, HEADER_LINES + 1):
            where = f"{path.relative_to(source)}:{number}"
            odd = sorted({c for c in line if not (c.isalpha() or c == " " or c in PUNCTUATION)})
            if odd:
                faults.append(f"{where}: {line!r} holds {''.join(odd)!r}")
            for part in parts_of(line):
                if not known(part.lower(), words, exceptions, used):
                    faults.append(f"{where}: {part} ({line})")
    for word in sorted(exceptions - used - dictionary):
        faults.append(f"{exceptions_path.name}: {word} is used by no list")
    return faults


def main():
    source = pathlib.Path(sys.argv[1])
    dict_dir = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else "/usr/share/dict")
    everywhere = set()
    for language in LANGUAGES:
        for name in language[1]:
            everywhere |= read_words(dict_dir / name)
    faults = []
    for language in LANGUAGES:
        faults += check_language(source, language, everywhere, dict_dir)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
