// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QList>

// The longest unterminated rest kept for the next arrival. A peer that sends
// more without a carriage return is not sending lines.
constexpr qsizetype MaxLineRest = 64 * 1024;

// The lines that one arrival completes.
struct FramedLines {
    QList<QByteArray> lines;  // each without its carriage return
    bool restDropped = false;  // the rest grew past MaxLineRest and was thrown away
};

// Lines end at a carriage return and nowhere else. TCP may cut a line
// anywhere, so the unterminated end of an arrival stays in `rest` and is
// completed by the next one. Bytes are framed before they are decoded.
FramedLines takeLines(QByteArray& rest, QByteArrayView arrived);
