// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/turns.h"

#include <QString>

// What the display shows besides a word.
enum class DisplayKind {
    Word,               // masked while in play, whole once over
    IdlePrompt,         // the play list ran out, or no game yet
    WaitingForPlayer1,  // connected, before the first word
    AsSent,             // at a guest: a text the host's game does not send
};

// What the status bar says, as a value: which message, and the player or
// counts it names. Each side words it in its own language.
struct RoundStatus {
    enum class Kind {
        Welcome,
        Guessing,
        Paused,
        Won,
        Lost,
        Turn,       // whose turn it is
        Counters,   // characters and tries left
        Countdown,  // the same, and seconds left
        YoureHost,
        YoureGuest,
        GameOver,   // at a guest, after the host's last word
        AsSent,     // at a guest: a text the host's game does not send
    };
    Kind kind = Kind::Welcome;
    Player player = Player::One;
    qint32 charsLeft = 0;
    qint32 triesLeft = 0;
    qint32 secondsLeft = 0;
    QString text;

    bool operator==(const RoundStatus&) const = default;
};
