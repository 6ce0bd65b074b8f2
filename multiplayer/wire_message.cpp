// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wire_message.h"

#include "common/ansi_text.h"
#include "common/checked.h"
#include "common/failure.h"
#include "common/leading_number.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace {
// A key's index in this array is its WireKey value, so the order must follow the enum exactly.
constexpr std::array<QStringView, 14> Keys = {
    u"B:", u"D:", u"F:", u"G:", u"L:", u"L1", u"L2", u"L3", u"L4", u"L5", u"M:", u"P:", u"S:", u"T:",
};
// Stops the table and the enum from drifting apart; Unknown must stay last.
static_assert(Keys.size() == std::size_t(WireKey::Unknown));

constexpr qreal SmallestFont = 1;
constexpr qreal LargestFont = 500;
}

void failInvalidArgument()
{
    throw Failure(FailureNumber::InvalidArgument,
                  QCoreApplication::translate("Failure", "Invalid procedure call or argument"));
}

WireLine parseLine(QByteArrayView line)
{
    const QString text = decodeAnsi(line);
    WireLine parsed;
    // A payload exists only past the two key characters. For example, "L" has neither key nor
    // payload, and "L1" has a key with an empty payload.
    parsed.payload = text.size() > 2 ? text.sliced(2) : QString();
    const QStringView key = QStringView(text).left(2);
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        if (Keys[i] == key) {
            parsed.key = WireKey(i);
            break;
        }
    }
    return parsed;
}

QByteArray encodeLine(WireKey key, QStringView payload)
{
    const QStringView keyText = Keys.at(std::size_t(key));
    // One byte per character plus the closing carriage return. encodeAnsi writes into the key's
    // bytes and then the payload's.
    QByteArray line(keyText.size() + payload.size() + 1, Qt::Uninitialized);
    encodeAnsi(keyText, line.data());
    encodeAnsi(payload, line.data() + keyText.size());
    line.back() = '\r';
    return line;
}

QString numberPayload(qint16 n)
{
    // For example, 3 gives "3'".
    return QString::number(n) + u'\'';
}

qint16 readShortNumber(QStringView payload)
{
    // Rounds the leading number half to even, so 2.5 gives 2 and 3.5 gives 4.
    return roundHalfEven<qint16>(leadingNumber(payload));
}

qreal readFontSize(QStringView payload)
{
    const double points = leadingNumber(payload);
    // Checking isfinite first rejects NaN, which would pass both range comparisons.
    if (!std::isfinite(points) || points < SmallestFont || points > LargestFont)
        failInvalidArgument();
    return points;
}
