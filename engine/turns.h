// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QtGlobal>

// The two players of a game over the network. In a game for one, Player 1
// is the player.
enum class Player { One, Two };

// Whose turn it is and how each player stands, with no window behind it: the
// host's rules ask it, and the status bar only shows it.
class Turns {
public:
    Player turn() const { return turn_; }
    // A wrong guess that does not end the word passes the turn.
    void switchTurn();
    // The next word starts with the player who did not start the last one;
    // the first word after connecting with Player 1.
    void startWord();
    // Connecting starts the alternation afresh; the scores stay.
    void connected();

    // The word ended on `player`'s turn. With two players a solved word is
    // worth one and a lost one costs one; a player alone only gains.
    void credit(Player player, bool solved, bool twoPlayer);
    qint32 score(Player player) const { return player == Player::One ? WordsCorrect : WordsCorrect2; }
    void resetScores();

    qint32 WordsCorrect = 0;   // Player 1's, or the player's alone
    qint32 WordsCorrect2 = 0;  // Player 2's

private:
    Player turn_ = Player::Two;
    bool player1First_ = false;
};
