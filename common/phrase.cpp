// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phrase.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace {
// In the order of Say.
constexpr std::array<const char*, 20> Sources = {
    QT_TRANSLATE_NOOP("Phrase", "Player 1"),
    QT_TRANSLATE_NOOP("Phrase", "Player 2"),
    //: A score, or a chat line as the other player sees it; %1 is the number or the message
    QT_TRANSLATE_NOOP("Phrase", "Player 1 : %1"),
    //: A score, or a chat line as the other player sees it; %1 is the number or the message
    QT_TRANSLATE_NOOP("Phrase", "Player 2 : %1"),
    QT_TRANSLATE_NOOP("Phrase", "%1 characters left"),
    QT_TRANSLATE_NOOP("Phrase", "%1 tries left"),
    QT_TRANSLATE_NOOP("Phrase", "%1 words attempted"),
    QT_TRANSLATE_NOOP("Phrase", "%1 correct"),
    //: %1 is a whole number of percent
    QT_TRANSLATE_NOOP("Phrase", "%1% correct"),
    QT_TRANSLATE_NOOP("Phrase", "%1 seconds left"),
    //: The clock when words have no time limit; keep it short
    QT_TRANSLATE_NOOP("Phrase", "Off"),
    QT_TRANSLATE_NOOP("Phrase", "Welcome to Wordrop 3.0"),
    QT_TRANSLATE_NOOP("Phrase", "Select New Game on menu to start a new game"),
    QT_TRANSLATE_NOOP("Phrase", "Use keyboard or mouse to guess letters"),
    QT_TRANSLATE_NOOP("Phrase", "Paused, click Resume to continue"),
    QT_TRANSLATE_NOOP("Phrase", "Congratulations, you guessed the word correctly. Click Next or press Enter to continue"),
    QT_TRANSLATE_NOOP("Phrase", "Sorry, you lost this one. Click Next or press Enter to continue"),
    QT_TRANSLATE_NOOP("Phrase", "Waiting for Player 1 to start game ..."),
    QT_TRANSLATE_NOOP("Phrase", "You're Player 1"),
    QT_TRANSLATE_NOOP("Phrase", "You're Player 2"),
};

static_assert(Sources.size() == size_t(Say::YoureGuest) + 1);

QString translated(const char* source)
{
    return QCoreApplication::translate("Phrase", source);
}

// Each text as a pattern that takes anything for its number or message.
const std::array<QRegularExpression, Sources.size()>& patterns()
{
    static const auto made = [] {
        std::array<QRegularExpression, Sources.size()> result;
        for (size_t i = 0; i < Sources.size(); ++i) {
            QStringList pieces = QString::fromLatin1(Sources[i]).split(QStringLiteral("%1"));
            for (QString& piece : pieces)
                piece = QRegularExpression::escape(piece);
            const QString pattern = pieces.join(QStringLiteral("(.*)"));
            result[i] = QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                           QRegularExpression::DotMatchesEverythingOption);
        }
        return result;
    }();
    return made;
}
}

Phrase said(Say what)
{
    const char* source = Sources[size_t(what)];
    return {QString::fromLatin1(source), translated(source)};
}

Phrase said(Say what, qint64 number)
{
    return said(what).arg(QString::number(number));
}

Phrase heard(const QString& english)
{
    for (size_t i = 0; i < Sources.size(); ++i) {
        const QRegularExpressionMatch match = patterns()[i].match(english);
        if (!match.hasMatch())
            continue;
        QString shown = translated(Sources[i]);
        if (match.lastCapturedIndex() == 1)
            shown = shown.arg(match.captured(1));
        return {english, shown};
    }
    return english;
}
