// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "turns.h"

#include "common/checked.h"

void Turns::switchTurn()
{
    turn_ = turn_ == Player::One ? Player::Two : Player::One;
}

void Turns::startWord()
{
    // Flips before choosing: after connected() clears it, the first startWord() sets it and gives
    // Player 1.
    player1First_ = !player1First_;
    turn_ = player1First_ ? Player::One : Player::Two;
}

void Turns::connected()
{
    player1First_ = false;
}

void Turns::credit(Player player, bool solved, bool twoPlayer)
{
    // Binds to the field itself, so the update changes that player's own total.
    qint32& score = player == Player::One ? WordsCorrect : WordsCorrect2;
    // Outside a two-player game a lost word changes nothing; with two, a score can go below zero.
    if (solved)
        score = checkedAdd(score, 1);
    else if (twoPlayer)
        score = checkedSub(score, 1);
}

void Turns::resetScores()
{
    WordsCorrect = 0;
    WordsCorrect2 = 0;
}
