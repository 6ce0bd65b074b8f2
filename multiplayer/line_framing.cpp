// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "line_framing.h"

#include <utility>

FramedLines takeLines(LineRest& rest, QByteArrayView arrived)
{
    FramedLines framed;
    qsizetype start = 0;
    for (qsizetype cr = arrived.indexOf('\r'); cr >= 0; cr = arrived.indexOf('\r', start)) {
        const QByteArrayView piece = arrived.sliced(start, cr - start);
        start = cr + 1;
        if (std::exchange(rest.skipping, false))
            continue;  // the end of a line already dropped and reported
        QByteArray line = std::exchange(rest.bytes, QByteArray());
        // The rest waited within the bound; its end may still take the line past it.
        if (line.size() + piece.size() > MaxLineRest) {
            framed.lineDropped = true;
            continue;
        }
        line += piece;
        framed.lines << line;
    }
    const QByteArrayView tail = arrived.sliced(start);
    if (rest.skipping)
        return framed;
    if (rest.bytes.size() + tail.size() > MaxLineRest) {
        rest.bytes.clear();
        rest.skipping = true;
        framed.lineDropped = true;
    } else {
        rest.bytes += tail;
    }
    return framed;
}
