// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "line_framing.h"

#include <utility>

FramedLines takeLines(QByteArray& rest, QByteArrayView arrived)
{
    FramedLines framed;
    qsizetype start = 0;
    for (qsizetype cr = arrived.indexOf('\r'); cr >= 0; cr = arrived.indexOf('\r', start)) {
        const QByteArrayView piece = arrived.sliced(start, cr - start);
        if (rest.isEmpty()) {
            framed.lines << piece.toByteArray();
        } else {
            rest += piece;
            framed.lines << std::exchange(rest, QByteArray());
        }
        start = cr + 1;
    }
    const QByteArrayView tail = arrived.sliced(start);
    if (rest.size() + tail.size() > MaxLineRest) {
        rest.clear();
        framed.restDropped = true;
    } else {
        rest += tail;
    }
    return framed;
}
