// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guest_round.h"

#include "session/round.h"

void GuestRound::joined()
{
    displaySent(DisplayKind::WaitingForPlayer1, QString());
    setStatus({.kind = RoundStatus::Kind::YoureGuest, .player = Player::Two});
}

// A turn named in the status starts the word when none is in play.
void GuestRound::statusSent(std::optional<Player> turn, const QString& asSent)
{
    setStatus(turn ? RoundStatus{.kind = RoundStatus::Kind::Turn, .player = *turn}
                   : RoundStatus{.kind = RoundStatus::Kind::AsSent, .text = asSent});
    if (word_.turnNamed(turn))
        emit wordStarted();
    emit turnChanged(turn);
}

// The host's prompt after the last word ends the game.
void GuestRound::displaySent(DisplayKind kind, const QString& text)
{
    const bool over = kind == DisplayKind::IdlePrompt;
    word_.displaySent(text, over);
    display_ = text;
    displayKind_ = kind;
    emit displayChanged();
    if (over) {
        emit turnChanged(std::nullopt);
        setStatus({.kind = RoundStatus::Kind::GameOver});
        emit gameOver();
    }
}

void GuestRound::displayPointsSent(qreal points)
{
    displayPoints_ = points;
    emit displayPointsChanged(points);
}

void GuestRound::lettersSent(const Letters& enabled, qsizetype count)
{
    for (qsizetype k = 0; k < count && k < 26; ++k)
        enabled_[size_t(k)] = enabled[size_t(k)];
    word_.lettersSent(enabled_);
    emit lettersChanged();
}

void GuestRound::countSent(Counter which, const SentCount& value)
{
    counts_[size_t(which)] = value;
    emit countChanged(which);
}

// The word's end shows the won or lost picture; the outcome goes to whoever
// had the turn. A guest knows only Player 2's clock, so a word lost on
// Player 1's clock reads as lost: the host's abort looks the same.
void GuestRound::pictureSent(qint16 stage)
{
    picture_ = stage;
    emit pictureChanged(stage);
    if (stage != PictureWon && stage != PictureLost)
        return;
    const bool solved = stage == PictureWon;
    if (const std::optional<Player> player = word_.ended(solved)) {
        emit turnChanged(std::nullopt);
        emit wordEnded(solved, *player, !solved && word_.outOfTime());
    }
}

void GuestRound::clockSent(const SentCount& value)
{
    clockFromHost_ = true;
    clock_ = value;
    word_.player2Clock(value.number == 0);
    emit clockChanged();
}
