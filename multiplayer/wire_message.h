// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

// The two-player wire: one message a line, a key of two characters, the
// payload, a carriage return. Text is Windows-1252, one byte a character.
//
//   host to guest   D: display text      F: display font size   P: picture'
//                   S: sound number'     L: 26 letter flags     B: status text
//                   L1 characters left   L3 words attempted     L4 Player 1's score
//   either side     L2 tries left        L5 Player 2's score    T: Player 2's clock
//                   (only a guest applies these three)
//   guest to host   G: letter index, 0 for A
//   both ways       M: chat line
//
// The order is the order in which a receiver compares the keys.
//
// A host's display text is a word (127 characters at most) or a short
// prompt; a guest shows no more of a "D:" payload than MaxDisplayText
// characters, so no line can keep its window busy laying out text.
enum class WireKey {
    Status,
    Display,
    FontSize,
    Guess,
    Letters,
    CharsLeft,
    TriesLeft,
    Attempts,
    Correct,
    Percent,
    Chat,
    Picture,
    Sound,
    Time,
    Unknown,
};

constexpr qsizetype MaxDisplayText = 256;

struct WireLine {
    WireKey key = WireKey::Unknown;
    QString payload;
};

// A line as received, without its carriage return. The key is compared
// exactly; a line too short for a key has none, and its payload is empty.
WireLine parseLine(QByteArrayView line);

// The bytes of a whole line, carriage return included. A character the code
// page lacks goes as "?".
QByteArray encodeLine(WireKey key, QStringView payload);

// P: and S: end their number with an apostrophe.
QString numberPayload(qint16 n);

// G:, P: and S: read a 16-bit number by the leading-number rule, halves to
// even; out of range is a failure.
qint16 readShortNumber(QStringView payload);

// F: reads a size in points; anything but a finite size from 1 to 500 is a
// failure, so no absurd size reaches a font.
qreal readFontSize(QStringView payload);

// The failure of a payload that cannot be read.
[[noreturn]] void failInvalidArgument();
