// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/turns.h"

#include <QString>
#include <array>
#include <optional>

// The host's word as a guest learns it from the lines the host sends: which
// letters were chosen during it (by either player), so that only those are
// marked, whose turn it is and how the word ended.
class GuestWord {
public:
    using Letters = std::array<bool, 26>;

    // A turn named while no word is in play starts one (and
    // returns true); the letters disabled then are the hint, never chosen.
    bool turnNamed(std::optional<Player> turn);
    // The host's letter flags (enabled): one disabled while the word is in
    // play was chosen. All enabled after a word is over: the next one begins.
    void lettersSent(const Letters& enabled);
    // Player 2's clock, as the host sends it: whether it reached zero.
    void player2Clock(bool atZero) { player2ClockOut_ = atZero; }
    // The won or lost picture: the word is over. Returns the player whose
    // turn it was, if a word was in play.
    std::optional<Player> ended(bool solved);
    // The word just ended was lost on Player 2's turn with its clock at zero.
    bool outOfTime() const { return state_ == State::Over && !solved_ && turn_ == Player::Two && player2ClockOut_; }
    // The host's display text. A solved word's last letter shows first in
    // the revealed word; `gameOver`, the prompt after the last word, ends
    // the game.
    void displaySent(const QString& text, bool gameOver);

    bool shown() const { return state_ != State::None; }
    bool chosen(int letter) const { return chosen_[letter]; }
    std::optional<Player> turn() const { return turn_; }
    const QString& display() const { return display_; }

private:
    enum class State { None, InPlay, Over };
    State state_ = State::None;
    std::optional<Player> turn_;
    Letters chosen_{};
    Letters sent_{};  // the host's flags, as last sent
    Letters hint_{};
    QString display_;
    bool solved_ = false;  // the word just ended solved, and the revealed word is still to come
    bool player2ClockOut_ = false;
};
