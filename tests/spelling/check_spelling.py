#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every word of the shipped category lists is spelled as its language's
Debian word list or its hunspell dictionary has it, or is a name both lack
that the language's exceptions file beside this script holds.

    check_spelling.py SOURCE_DIR [DICT_DIR]

The word list is asked first; hunspell, which knows inflected forms and
compounds the word list lacks, is asked about the rest in one call per
dictionary. A phrase is checked part by part, cut at blanks and hyphens; an
elided French article or pronoun (l', qu') is checked on its own when the
sources lack the whole. Case is ignored by the word list; hunspell sees the
part as the list writes it, since it knows a noun only capitalised. The list
of dishes from abroad is checked against every language's sources, since its
words come from them. An exception a source knows, or one no list uses, is
reported too, so the exceptions stay few and true.
"""

import pathlib
import re
import subprocess
import sys

HEADER_LINES = 10
# The punctuation the lists may hold besides letters and blanks.
PUNCTUATION = set("',.-")

# Folder under Categories/, the word lists and hunspell dictionaries it is
# checked against (any one suffices), its exceptions file and its list of
# dishes from abroad.
LANGUAGES = [
    ("", ["american-english", "british-english"], ["en_US", "en_GB"], "en.txt",
     "Food from Abroad.txt"),
    ("de", ["ngerman"], ["de_DE_frami"], "de.txt", "Essen aus aller Welt.txt"),
    ("fr", ["french"], ["fr_FR"], "fr.txt", "Cuisine du monde.txt"),
    ("es", ["spanish"], ["es_ES"], "es.txt", "Comida del mundo.txt"),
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


def pieces_of(part):
    # The whole part first, then, for an elided form, its pieces.
    yield part
    if "'" in part:
        pieces = part.split("'")
        yield from (piece + "'" for piece in pieces[:-1])
        yield pieces[-1]


def known(part, knows):
    if knows(part):
        return True
    if "'" not in part:
        return False
    return all(knows(piece) for piece in list(pieces_of(part))[1:])


def spellings(word):
    # The French word list writes the ligatures out as two letters.
    word = word.lower()
    yield word
    spelled_out = word.replace("œ", "oe").replace("æ", "ae")
    if spelled_out != word:
        yield spelled_out


def in_word_list(word, word_list):
    return any(spelling in word_list for spelling in spellings(word))


def hunspell_accepts(words, dictionary):
    """The words hunspell's dictionary accepts, asked in one call."""
    # One word a line; -L prints back the lines holding a word it lacks.
    answer = subprocess.run(["hunspell", "-d", dictionary, "-i", "utf-8", "-L"],
                            input="".join(f"{word}\n" for word in words),
                            capture_output=True, text=True, encoding="utf-8", check=True)
    return set(words) - set(answer.stdout.splitlines())


def check_language(source, language, everywhere, all_hunspell, dict_dir):
    folder, word_lists, hunspells, exceptions_name, abroad = language
    faults = []
    word_list = set()
    for name in word_lists:
        word_list |= read_words(dict_dir / name)
    exceptions_path = pathlib.Path(__file__).parent / "exceptions" / exceptions_name
    exceptions = read_words(exceptions_path)
    lists = sorted(p for p in (source / "Categories" / folder).iterdir() if p.is_file())
    if not lists:
        faults.append(f"Categories/{folder}: no lists")
    if abroad not in (path.name for path in lists):
        faults.append(f"Categories/{folder}: no {abroad}")
    # (where, line, part, word list, hunspell dictionaries) for every part.
    uses = []
    for path in lists:
        sources = (everywhere, all_hunspell) if path.name == abroad else (word_list, hunspells)
        lines = path.read_bytes().decode("cp1252").split("\r\n")[HEADER_LINES:]
        if lines and lines[-1] == "":
            lines.pop()
        for number, line in enumerate(lines, HEADER_LINES + 1):
            where = f"{path.relative_to(source)}:{number}"
            odd = sorted({c for c in line if not (c.isalpha() or c == " " or c in PUNCTUATION)})
            if odd:
                faults.append(f"{where}: {line!r} holds {''.join(odd)!r}")
            uses += [(where, line, part) + sources for part in parts_of(line)]
    asked = {}
    for _, _, part, words, dictionaries in uses:
        for piece in pieces_of(part):
            if not in_word_list(piece, words):
                for dictionary in dictionaries:
                    asked.setdefault(dictionary, set()).add(piece)
    accepted = {dictionary: hunspell_accepts(pieces, dictionary)
                for dictionary, pieces in asked.items()}
    known_by_source = set()
    used = set()
    for where, line, part, words, dictionaries in uses:
        def by_source(word):
            if in_word_list(word, words) or any(word in accepted[d] for d in dictionaries
                                                if d in accepted):
                known_by_source.add(word.lower())
                return True
            return False

        def by_exception(word):
            if by_source(word):
                return True
            if word.lower() in exceptions:
                used.add(word.lower())
                return True
            return False

        if not known(part, by_source) and not known(part, by_exception):
            faults.append(f"{where}: {part} ({line})")
    for word in sorted(exceptions & (known_by_source | word_list)):
        faults.append(f"{exceptions_path.name}: {word} is in a dictionary")
    for word in sorted(exceptions - used - known_by_source - word_list):
        faults.append(f"{exceptions_path.name}: {word} is used by no list")
    return faults


def main():
    source = pathlib.Path(sys.argv[1])
    dict_dir = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else "/usr/share/dict")
    everywhere = set()
    all_hunspell = []
    for language in LANGUAGES:
        for name in language[1]:
            everywhere |= read_words(dict_dir / name)
        all_hunspell += language[2]
    faults = []
    for language in LANGUAGES:
        faults += check_language(source, language, everywhere, all_hunspell, dict_dir)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
