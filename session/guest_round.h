// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/turns.h"
#include "session/guest_word.h"
#include "session/sent_count.h"
#include "session/session.h"

#include <array>
#include <optional>

// The counts the host sends: its characters and tries left, words
// attempted, and the two players' scores.
enum class Counter { CharsLeft, TriesLeft, Attempts, Score1, Score2 };

// The round as a guest follows it: the host's game, as the lines it sends
// tell it. The guest plays no rule of its own but whose word and turn it is.
class GuestRound : public Session {
    Q_OBJECT
public:
    using Letters = GuestWord::Letters;

    // --- what arrives -------------------------------------------------------
    void joined();
    // The host's status: whose turn it is, or a text of its own.
    void statusSent(std::optional<Player> turn, const QString& asSent);
    void displaySent(DisplayKind kind, const QString& text);
    void displayPointsSent(qreal points);
    // The first `count` letter flags of `enabled`; the rest stay.
    void lettersSent(const Letters& enabled, qsizetype count = 26);
    void countSent(Counter which, const SentCount& value);
    void pictureSent(qint16 stage);
    // Player 2's clock, which this side shows.
    void clockSent(const SentCount& value);

    // --- values -------------------------------------------------------------
    // The host has the letter in play; none is while paused.
    bool playable(int letter) const { return enabled_[size_t(letter)]; }
    const GuestWord& word() const { return word_; }
    const QString& display() const { return display_; }
    DisplayKind displayKind() const { return displayKind_; }
    qreal displayPoints() const { return displayPoints_; }
    qint16 picture() const { return picture_; }
    const SentCount& count(Counter which) const { return counts_[size_t(which)]; }
    const SentCount& clock() const { return clock_; }
    // The clock shows the host's time once a word has started with a limit,
    // the time of day before.
    bool clockFromHost() const { return clockFromHost_; }

signals:
    void lettersChanged();
    void displayChanged();
    void displayPointsChanged(qreal points);
    void countChanged(Counter which);
    void pictureChanged(qint16 stage);
    void clockChanged();
    // Whose turn it is as the status says; none between words.
    void turnChanged(std::optional<Player> turn);
    void wordStarted();
    // The word is over, on `player`'s turn; `outOfTime` on Player 2's clock.
    void wordEnded(bool solved, Player player, bool outOfTime);
    void gameOver();

private:
    GuestWord word_;
    Letters enabled_{};
    QString display_;
    DisplayKind displayKind_ = DisplayKind::IdlePrompt;
    qreal displayPoints_ = 16;
    qint16 picture_ = 0;
    std::array<SentCount, 5> counts_{};
    SentCount clock_;
    bool clockFromHost_ = false;
};
