// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "common/sound_effect.h"
#include "engine/game.h"
#include "engine/turns.h"
#include "session/session.h"

#include <array>

// Where a round stands. A pause leaves it as it is.
enum class RoundState { Idle, Playing, WordOver };

// What became of a guess.
enum class GuessOutcome { Taken, OutOfTurn, Refused };

// Picture stages besides 1 to 5, which follow the wrong guesses.
enum PictureStages : qint16 {
    PictureGallows = 0,
    PictureLost = 6,
    PictureWon = 7,
};

// The round as the host or a player alone plays it, with the word engine
// and the turns and scores it is given: the letters played, both clocks,
// the picture, the status. It draws nothing; each change is a signal, emitted in the order
// in which the other player's copy is told of it.
class Round : public Session {
    Q_OBJECT
public:
    Round(Game& game, Turns& turns);

    // --- commands -----------------------------------------------------------
    // From the connection on, a game of two, the host Player 1, waiting for
    // its first word.
    void playTogether();
    // The next word of the play list, of at least `minLength` characters,
    // against a limit of `timeLimit` seconds (0 for none). False, and
    // nothing changed, once the play list has run out.
    bool next(qint16 minLength, qint16 timeLimit);
    // Waiting for a game, the gallows cycling.
    void idle();
    // A letter (0 for A) chosen by `player`. Nothing changes when it is not
    // theirs to choose: the other player's turn, no word in play, paused, or
    // a letter no longer in play.
    GuessOutcome guess(int letter, Player player);
    void abort();
    // One second: the gallows' next stage while idle, the countdown of the
    // player whose turn it is while a word with a limit is in play.
    void tick();
    void resetStats();

    // --- values -------------------------------------------------------------
    RoundState state() const { return state_; }
    bool twoPlayer() const { return twoPlayer_; }
    // The clock has something to count: the gallows, or a word's limit.
    bool clockRuns() const;
    // A letter is still in play in the word; none is while paused.
    bool playable(int letter) const;
    // Chosen by a player during the word in play or just over; the hint is not.
    bool chosen(int letter) const { return chosen_[size_t(letter)]; }
    QString word() const { return game_.GetWord(); }
    const QString& display() const { return display_; }
    DisplayKind displayKind() const { return displayKind_; }
    qreal displayPoints() const { return displayPoints_; }
    qint16 picture() const { return picture_; }
    qint16 charsLeft() const { return game_.GetCharsLeft(); }
    qint16 triesLeft() const { return game_.triesLeft(); }
    qint32 wordsAttempted() const { return game_.GetWordsDrawn(); }
    qint32 score(Player player) const { return turns_.score(player); }
    Player turn() const { return turns_.turn(); }
    // Seconds left on `player`'s clock; the word has a limit.
    qint16 secondsLeft(Player player) const;
    qint16 timeLimit() const { return timeLimit_; }
    // The word just over was lost on `player`'s clock.
    bool ranOut(Player player) const;

signals:
    void stateChanged(RoundState state);
    // The letters that can be played: at the start of a word, once its hint
    // is out, after each guess that leaves it in play, and at its end.
    void lettersChanged();
    void pictureChanged(qint16 stage);
    void soundCue(SoundEffect effect);
    void displayPointsChanged(qreal points);
    void displayChanged(const QString& text, DisplayKind kind);
    void countersChanged();
    void countersCleared();
    void statisticsChanged();
    void statisticsCleared();
    // Both clocks, at the start of a word and at each of its seconds.
    void clocksChanged();
    // In a game of two: at the start of a word, and when a miss passes the turn.
    void turnChanged(Player turn);
    // Solved or not, and on whose turn.
    void wordEnded(bool solved, Player player);

private:
    void setState(RoundState state);
    void setDisplay(const QString& text, DisplayKind kind);
    void showPicture(qint16 stage);
    void countDown();
    void endWord();
    qint16& ticksOf(Player player) { return ticks_[player == Player::One ? 0 : 1]; }
    qint16 ticksOf(Player player) const { return ticks_[player == Player::One ? 0 : 1]; }

    using Letters = std::array<bool, 26>;
    Game& game_;
    Turns& turns_;
    bool twoPlayer_ = false;
    RoundState state_ = RoundState::Idle;
    Letters used_{};    // out of play in the word in play: chosen, or the hint
    Letters chosen_{};
    QString display_;
    DisplayKind displayKind_ = DisplayKind::IdlePrompt;
    qreal displayPoints_ = 16;
    qint16 picture_ = PictureGallows;
    qint16 timeLimit_ = 0;
    qint16 ticks_[2] = {0, 0};
    qint16 idleStage_ = -1;
};
