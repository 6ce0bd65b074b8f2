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
        if (std::exchange(rest.skipping, false)) {
            // The end of the line that was dropped.
        } else if (rest.bytes.isEmpty()) {
            framed.lines << piece.toByteArray();
        } else {
            rest.bytes += piece;
            framed.lines << std::exchange(rest.bytes, QByteArray());
        }
        start = cr + 1;
    }
    const QByteArrayView tail = arrived.sliced(start);
    if (rest.skipping)
        return framed;
    if (rest.bytes.size() + tail.size() > MaxLineRest) {
        rest.bytes.clear();
        rest.skipping = true;
        framed.restDropped = true;
    } else {
        rest.bytes += tail;
    }
    return framed;
}
