// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

#include <utility>

// The texts the game shows that the other player's copy reads too: they go
// over the wire in English, whatever language each player has.
enum class Say {
    Player1,
    Player2,
    Player1Line,  // a score or a chat line of Player 1
    Player2Line,
    CharsLeft,
    TriesLeft,
    WordsAttempted,
    Correct,
    PercentCorrect,
    SecondsLeft,
    Off,  // the clock, without a time limit
    Welcome,
    IdlePrompt,
    Guessing,
    Paused,
    Won,
    Lost,
    WaitingForPlayer1,
    YoureHost,
    YoureGuest,
};

// A text in its two forms: English, as it goes to the other player, and in
// this player's language, as it is shown. Words, numbers and chat lines are
// the same in both.
struct Phrase {
    QString english;
    QString shown;

    Phrase() = default;
    Phrase(const QString& same) : english(same), shown(same) {}
    Phrase(QString inEnglish, QString inLanguage) : english(std::move(inEnglish)), shown(std::move(inLanguage)) {}

    Phrase arg(const QString& value) const { return {english.arg(value), shown.arg(value)}; }
    Phrase arg(const Phrase& value) const { return {english.arg(value.english), shown.arg(value.shown)}; }
    bool operator==(const Phrase&) const = default;
};

Phrase said(Say what);
Phrase said(Say what, qint64 number);

// What an English text from the other player stands for here: one of the
// game's own texts in this player's language, anything else as it came.
Phrase heard(const QString& english);
