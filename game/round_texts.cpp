// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round_texts.h"

#include "common/product.h"

#include <QCoreApplication>
#include <QLocale>

namespace RoundTexts {
namespace {
// The counts of the status line, which each language words as one sentence.
QString countersLine(const RoundStatus& status)
{
    const QString chars = QCoreApplication::translate("RoundTexts", "%n characters left", "In the status line, before the tries left", status.charsLeft);
    const QString tries = QCoreApplication::translate("RoundTexts", "%n tries left", "In the status line, after the characters left", status.triesLeft);
    if (status.kind == RoundStatus::Kind::Counters)
        //: The status line: %1 is the characters left, %2 the tries left
        return QCoreApplication::translate("RoundTexts", "%1, %2", "Characters and tries left").arg(chars, tries);
    const QString seconds = QCoreApplication::translate("RoundTexts", "%n seconds left", "In the status line, after the tries left", status.secondsLeft);
    //: The status line: %1 is the characters left, %2 the tries left, %3 the seconds left
    return QCoreApplication::translate("RoundTexts", "%1, %2, %3", "Characters, tries and seconds left").arg(chars, tries, seconds);
}
}

QString playerName(Player player)
{
    return player == Player::One ? QCoreApplication::translate("RoundTexts", "Player 1") : QCoreApplication::translate("RoundTexts", "Player 2");
}

QString playerLine(Player player, const QString& line)
{
    //: A score, or a chat line as the other player sees it; %1 is the number or the message
    return (player == Player::One ? QCoreApplication::translate("RoundTexts", "Player 1 : %1") : QCoreApplication::translate("RoundTexts", "Player 2 : %1")).arg(line);
}

QString status(const RoundStatus& status)
{
    using Kind = RoundStatus::Kind;
    switch (status.kind) {
    //: %1 is the game's name and version
    case Kind::Welcome: return QCoreApplication::translate("RoundTexts", "Welcome to %1").arg(productName());
    case Kind::Guessing: return QCoreApplication::translate("RoundTexts", "Use keyboard or mouse to guess letters");
    case Kind::Paused: return QCoreApplication::translate("RoundTexts", "Paused, click Resume to continue");
    case Kind::Won: return QCoreApplication::translate("RoundTexts", "Congratulations, you guessed the word correctly. Click Next or press Enter to continue");
    case Kind::Lost: return QCoreApplication::translate("RoundTexts", "Sorry, you lost this one. Click Next or press Enter to continue");
    case Kind::Turn: return playerName(status.player);
    case Kind::Counters:
    case Kind::Countdown: return countersLine(status);
    case Kind::YoureHost: return QCoreApplication::translate("RoundTexts", "You're Player 1");
    case Kind::YoureGuest: return QCoreApplication::translate("RoundTexts", "You're Player 2");
    case Kind::GameOver: return QCoreApplication::translate("frmHangman", "Game over; Player 1 may start a new one");
    case Kind::AsSent: return status.text;
    }
    return status.text;
}

QString display(DisplayKind kind, const QString& text)
{
    switch (kind) {
    case DisplayKind::IdlePrompt: return QCoreApplication::translate("RoundTexts", "Select New Game on menu to start a new game");
    case DisplayKind::WaitingForPlayer1: return QCoreApplication::translate("RoundTexts", "Waiting for Player 1 to start game ...");
    case DisplayKind::Word:
    case DisplayKind::AsSent: break;
    }
    return text;
}

QString charsLeft(qint32 n)
{
    return QCoreApplication::translate("RoundTexts", "%n characters left", nullptr, n);
}

QString triesLeft(qint32 n)
{
    return QCoreApplication::translate("RoundTexts", "%n tries left", nullptr, n);
}

QString wordsAttempted(qint32 n)
{
    return QCoreApplication::translate("RoundTexts", "%n words attempted", nullptr, n);
}

QString correct(qint32 n)
{
    return QCoreApplication::translate("RoundTexts", "%n correct", nullptr, n);
}

// Worked in whole hundredths, since a binary fraction would put some exact
// halves (23 of 160 is 14.375) just below the half.
QString percentCorrect(qint32 part, qint32 whole)
{
    const qint64 hundredths = (qint64(part) * 20000 + whole) / (qint64(whole) * 2);
    //: The code of this catalogue's language: its numbers are written as that language writes them
    const QLocale language(QCoreApplication::translate("RoundTexts", "en"));
    //: %1 is the percentage, written with two decimals
    return QCoreApplication::translate("RoundTexts", "%1% correct").arg(language.toString(double(hundredths) / 100, 'f', 2));
}

QString clockOff()
{
    //: The clock when words have no time limit; keep it short
    return QCoreApplication::translate("RoundTexts", "Off");
}

QString sent(Counter which, const SentCount& value)
{
    if (!value.number)
        return value.asSent;
    const qint32 n = *value.number;
    switch (which) {
    case Counter::CharsLeft: return charsLeft(n);
    case Counter::TriesLeft: return triesLeft(n);
    case Counter::Attempts: return wordsAttempted(n);
    case Counter::Score1: return playerLine(Player::One, QString::number(n));
    case Counter::Score2: return playerLine(Player::Two, QString::number(n));
    }
    return value.asSent;
}

QString sentClock(const SentCount& value)
{
    if (value.off)
        return clockOff();
    return value.number ? QString::number(*value.number) : value.asSent;
}
}
