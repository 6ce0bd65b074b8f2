# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the game's windows as a screen reader does, over the accessibility
bus. Usage: atspi_tree.py main|dialog|labels WINDOW-TITLE. "main" and
"dialog" check the window and print what is wrong (exit 1 on a fault);
"labels" prints the text of every label on show, one a line; "texts" prints
every window's role and title and the menus, labels and buttons on show in
it, as "role: text" lines (the WINDOW-TITLE is not needed)."""
import sys

import pyatspi


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "wordrop":
            return app
    sys.exit("the game is not on the accessibility bus")


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def walk(node, path=()):
    yield node, path
    # A text box's own parts, a tab strip's scroll buttons, a menu's closed
    # popup and a list's rows (scrolled out of view or not) are the toolkit's
    # parts of one control, not controls of the window.
    if node.getRoleName() in ("text", "page tab list", "menu item", "menu", "menu bar", "list", "list box"):
        return
    for child in node:
        if child is not None:
            yield from walk(child, path + (node,))


def window(title):
    for win in game():
        if win is not None and win.name == title:
            return win
    sys.exit(f"no window titled {title!r}: {[w.name for w in game() if w is not None]}")


faults = []


def expect(ok, what):
    if not ok:
        faults.append(what)


def nothing_hidden(win):
    for node, _ in walk(win):
        expect(showing(node), f"hidden {node.getRoleName()} {node.name!r} is exposed")


def check_main():
    win = window(sys.argv[2])
    expect(win.getRoleName() == "frame", f"main window role {win.getRoleName()}")
    nodes = [node for node, _ in walk(win)]
    letters = [n.name for n in nodes if n.getRoleName() == "push button" and n.name.startswith("Letter ")]
    expect(letters == [f"Letter {chr(65 + i)}" for i in range(26)], f"letter buttons {letters}")
    words = [n.name for n in nodes if n.getRoleName() == "text"]
    expect(len(words) == 1 and words[0].startswith("Word: ") and "blank" in words[0], f"word display {words}")
    gallows = [n.name for n in nodes if n.getRoleName() == "image" and n.name.startswith("Gallows")]
    expect(len(gallows) == 1, f"gallows pictures {gallows}")
    counters = [n.name for n in nodes if n.getRoleName() == "label" and n.name.endswith("tries left")]
    expect(counters, "no counter of tries left")
    nothing_hidden(win)


def check_dialog():
    win = window(sys.argv[2])
    expect(win.getRoleName() == "dialog", f"{win.name} has role {win.getRoleName()}")
    nothing_hidden(win)
    lists = [n for n, _ in walk(win) if n.getRoleName() in ("list", "list box")]
    expect(len(lists) <= 1, f"{len(lists)} lists in {win.name}")


def print_labels():
    for node, _ in walk(window(sys.argv[2])):
        if node.getRoleName() == "label" and showing(node):
            print(node.name)


def print_texts():
    for win in game():
        if win is None:
            continue
        print(f"{win.getRoleName()}: {win.name}")
        for node, _ in walk(win):
            # The menu bar's titles are its children, which the walk leaves out.
            if node.getRoleName() == "menu bar":
                for title in node:
                    if title is not None and showing(title):
                        print(f"menu: {title.name}")
            elif node.getRoleName() in ("label", "push button") and showing(node):
                print(f"{node.getRoleName()}: {node.name}")


{"main": check_main, "dialog": check_dialog, "labels": print_labels, "texts": print_texts}[sys.argv[1]]()
for fault in faults:
    print("FAIL", fault)
sys.exit(1 if faults else 0)
