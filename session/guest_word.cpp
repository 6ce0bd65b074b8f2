// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guest_word.h"

#include "common/ansi_text.h"

#include <algorithm>
#include <utility>

bool GuestWord::turnNamed(std::optional<Player> turn)
{
    turn_ = turn;
    // With no turn named, or a word already in play, only the turn is recorded.
    if (!turn || state_ == State::InPlay)
        return false;
    state_ = State::InPlay;
    chosen_.fill(false);
    // The hint is whatever the host had disabled when the word began, taken from the flags last
    // sent. It must arrive before the status that names the turn.
    for (int k = 0; k < 26; ++k)
        hint_[k] = !sent_[k];
    return true;
}

void GuestWord::lettersSent(const Letters& enabled)
{
    sent_ = enabled;
    // Every letter open again: the host has begun its next word.
    if (state_ == State::Over && std::all_of(enabled.begin(), enabled.end(), [](bool on) { return on; }))
        chosen_.fill(false);
    if (state_ != State::InPlay)
        return;
    for (int k = 0; k < 26; ++k)
        chosen_[k] = chosen_[k] || (!enabled[k] && !hint_[k]);
}

std::optional<Player> GuestWord::ended(bool solved)
{
    if (state_ != State::InPlay)
        return std::nullopt;
    state_ = State::Over;
    solved_ = solved;
    return turn_;
}

void GuestWord::displaySent(const QString& text, bool gameOver)
{
    // Handled once per solved word. The winning letter never arrives as a disabled flag, because
    // the host sends the letters only after ending the word. It is found instead as a letter in
    // the revealed word that the previous display did not hold.
    if (std::exchange(solved_, false)) {
        for (const QChar c : text) {
            const char letter = baseLetter(c);
            if (letter && !holdsLetter(display_, letter))
                chosen_[letter - 'A'] = true;
        }
    }
    if (gameOver) {
        // Only the game-over prompt clears the word entirely; an ordinary end leaves it Over.
        state_ = State::None;
        turn_.reset();
    }
    display_ = text;
}
