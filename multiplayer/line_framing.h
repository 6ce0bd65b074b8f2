// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QList>

// The longest line taken, and so the longest unterminated rest kept for the
// next arrival. A peer that sends more without a carriage return is not
// sending lines.
constexpr qsizetype MaxLineRest = 64 * 1024;

// The lines that one arrival completes.
struct FramedLines {
    QList<QByteArray> lines;  // each without its carriage return
    bool lineDropped = false;  // a line ran past MaxLineRest: dropped, or being skipped to its end
};

// What an arrival leaves to the next: the start of a line not yet ended, or,
// once such a start grew past MaxLineRest, that the rest of that line up to
// its carriage return is to be skipped.
struct LineRest {
    QByteArray bytes;
    bool skipping = false;
};

// Lines end at a carriage return and nowhere else. TCP may cut a line
// anywhere, so the unterminated end of an arrival stays in `rest` and is
// completed by the next one. Bytes are framed before they are decoded. A
// line longer than MaxLineRest is dropped whole and reported once, however
// TCP cut it.
FramedLines takeLines(LineRest& rest, QByteArrayView arrived);
