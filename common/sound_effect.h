// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QtGlobal>

// The game's sound effects by the numbers it (and the other player) knows
// them by. A number without a name plays nothing.
enum class SoundEffect : qint16 {
    Stop = 0,
    AboutMusic = 1,  // loops until replaced
    CorrectLetter = 2,
    Countdown = 3,
    WordLost = 4,
    WordWon = 6,
    WrongLetter = 7,
};
