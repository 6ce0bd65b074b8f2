// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leading_number.h"

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}
}

double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };

    skipBlanks();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool seenPoint = false;
    for (;; ++i) {
        // Blanks are skipped between digits too, so " 1 2.5" reads as 12.5.
        skipBlanks();
        if (i >= n)
            break;
        const QChar c = text[i];
        // A second point ends the number, so "1.2.3" reads as 1.2.
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= u'0' && c <= u'9') {
            const int digit = c.unicode() - u'0';
            if (seenPoint) {
                scale /= 10;
                fraction += digit * scale;
            } else {
                whole = whole * 10 + digit;
            }
        } else {
            // With no digits at all, as in "-" or "abc", whole and fraction stay 0, and "-" gives
            // negative zero.
            break;
        }
    }
    const double value = whole + fraction;
    return negative ? -value : value;
}
