// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round.h"

#include "common/checked.h"

namespace {
// Font size of the display for a word of `length` characters; 0 keeps the size.
qreal wordFontSize(qsizetype length)
{
    struct Band { qsizetype upTo; qreal points; };
    // Each band covers lengths up to its limit. For example, 15 characters gives 24 points and 150
    // gives 10. Anything longer than 150, or an empty word, returns 0.
    static constexpr Band bands[] = {{10, 36}, {20, 24}, {50, 18}, {60, 16}, {70, 14}, {110, 12}, {150, 10}};
    if (length < 1)
        return 0;
    for (const Band& band : bands) {
        if (length <= band.upTo)
            return band.points;
    }
    return 0;
}

constexpr qreal IdlePoints = 16;

RoundStatus statusOf(RoundStatus::Kind kind, Player player = Player::One)
{
    return {.kind = kind, .player = player};
}
}

Round::Round(Game& game, Turns& turns) : game_(game), turns_(turns) {}

void Round::playTogether()
{
    twoPlayer_ = true;
    turns_.connected();
    setDisplay(QString(), DisplayKind::WaitingForPlayer1);
    setStatus(statusOf(RoundStatus::Kind::YoureHost));
}

bool Round::next(qint16 minLength, qint16 timeLimit)
{
    // If no word is drawn, the round is left as it was.
    if (!game_.NextWord(minLength))
        return false;
    used_ = {};
    chosen_ = {};
    timeLimit_ = timeLimit;
    ticks_[0] = ticks_[1] = 0;
    setState(RoundState::Playing);
    emit clocksChanged();
    if (!twoPlayer_)
        setStatus(statusOf(RoundStatus::Kind::Guessing));
    // The first letters signal has every letter playable. Over the wire this all-enabled set lets
    // a guest's GuestWord clear the previous word's choices.
    emit lettersChanged();
    showPicture(PictureGallows);

    // A size of 0 keeps the previous size, which is still sent again.
    if (const qreal points = wordFontSize(game_.GetWord().size()))
        displayPoints_ = points;
    emit displayPointsChanged(displayPoints_);
    setDisplay(game_.GetMaskedWord(), DisplayKind::Word);
    emit countersChanged();
    // The hint letter's first character gives its index, for example 'E' gives 4. Marking it used
    // makes playable refuse it, and the second letters signal then shows it disabled before the
    // turn is named.
    used_[size_t(game_.GetHintLetter().at(0).unicode() - u'A')] = true;
    emit lettersChanged();

    turns_.startWord();
    if (twoPlayer_) {
        // Naming the turn comes after both letters signals. A guest records the hint from the
        // letters it already has when the turn starts the word.
        emit turnChanged(turns_.turn());
        setStatus(statusOf(RoundStatus::Kind::Turn, turns_.turn()));
    }
    return true;
}

void Round::idle()
{
    idleStage_ = -1;
    setState(RoundState::Idle);
    setStatus(statusOf(RoundStatus::Kind::Welcome));
    displayPoints_ = IdlePoints;
    emit displayPointsChanged(displayPoints_);
    setDisplay(QString(), DisplayKind::IdlePrompt);
    emit countersCleared();
}

GuessOutcome Round::guess(int letter, Player player)
{
    // The turn check comes before pause and playability, so a guess from the wrong player is
    // reported as out of turn even while paused.
    if (twoPlayer_ && turns_.turn() != player)
        return GuessOutcome::OutOfTurn;
    if (paused() || !playable(letter))
        return GuessOutcome::Refused;
    used_[size_t(letter)] = true;
    // chosen_ records only guessed letters; used_ also holds the hint letter.
    chosen_[size_t(letter)] = true;
    SoundEffect effect;
    if (game_.GuessLetter(QChar(u'A' + letter))) {
        if (game_.GetCharsLeft() == 0) {
            // The last letter ends the word; endWord plays its own sound, so this returns before
            // soundCue.
            endWord();
            return GuessOutcome::Taken;
        }
        effect = SoundEffect::CorrectLetter;
    } else {
        // A wrong guess that uses up the last try ends the word without passing the turn.
        if (game_.triesLeft() == 0) {
            endWord();
            return GuessOutcome::Taken;
        }
        if (twoPlayer_) {
            // In two-player mode every other wrong guess passes the turn.
            turns_.switchTurn();
            emit turnChanged(turns_.turn());
            setStatus(statusOf(RoundStatus::Kind::Turn, turns_.turn()));
        }
        showPicture(game_.GetWrongGuesses());
        effect = SoundEffect::WrongLetter;
    }
    emit soundCue(effect);
    setDisplay(game_.GetMaskedWord(), DisplayKind::Word);
    emit countersChanged();
    // With a limit the clock writes the counters every second instead.
    if (!twoPlayer_ && timeLimit_ == 0)
        setStatus({.kind = RoundStatus::Kind::Counters, .charsLeft = charsLeft(), .triesLeft = triesLeft()});
    emit lettersChanged();
    return GuessOutcome::Taken;
}

void Round::abort()
{
    if (state_ == RoundState::Playing)
        endWord();
}

void Round::tick()
{
    if (paused())
        return;
    if (state_ == RoundState::Idle) {
        // The gallows cycle through the stages of a word, never the won picture.
        idleStage_ = checkedAdd<qint16>(idleStage_, 1) % PictureWon;
        showPicture(idleStage_);
    } else if (state_ == RoundState::Playing && timeLimit_ > 0) {
        countDown();
    }
}

// In a game of two only the clock of the player whose turn it is runs.
void Round::countDown()
{
    // Only the clock of the player whose turn it is gains a tick; alone, it is always Player 1's.
    qint16& ticks = ticksOf(twoPlayer_ ? turns_.turn() : Player::One);
    ticks = checkedAdd<qint16>(ticks, 1);
    emit clocksChanged();
    const qint16 left = secondsLeft(Player::One);
    if (twoPlayer_) {
        const qint16 left2 = secondsLeft(Player::Two);
        // Either clock reaching zero ends the word, and endWord credits the player whose turn it
        // is.
        if (left == 0 || left2 == 0)
            endWord();
        else if (left < 10 || left2 < 10)
            emit soundCue(SoundEffect::Countdown);
        return;
    }
    if (left == 0) {
        endWord();
        return;
    }
    setStatus({.kind = RoundStatus::Kind::Countdown,
               .charsLeft = charsLeft(),
               .triesLeft = triesLeft(),
               .secondsLeft = left});
    if (left < 10)
        emit soundCue(SoundEffect::Countdown);
}

void Round::resetStats()
{
    turns_.resetScores();
    game_.ResetWordsDrawn();
    emit statisticsCleared();
}

bool Round::clockRuns() const
{
    return !paused() && (state_ == RoundState::Idle || (state_ == RoundState::Playing && timeLimit_ > 0));
}

bool Round::playable(int letter) const
{
    // Out-of-range indices are refused instead of indexing used_.
    return state_ == RoundState::Playing && letter >= 0 && letter < 26 && !used_[size_t(letter)];
}

qint16 Round::secondsLeft(Player player) const
{
    return checkedSub<qint16>(timeLimit_, ticksOf(player));
}

bool Round::ranOut(Player player) const
{
    // No limit means a clock never runs out.
    return timeLimit_ > 0 && ticksOf(player) >= timeLimit_;
}

void Round::setState(RoundState state)
{
    state_ = state;
    emit stateChanged(state);
}

void Round::setDisplay(const QString& text, DisplayKind kind)
{
    display_ = text;
    displayKind_ = kind;
    emit displayChanged(text, kind);
}

void Round::showPicture(qint16 stage)
{
    picture_ = stage;
    emit pictureChanged(stage);
}

void Round::endWord()
{
    // A word counts as solved only with no characters left, so an abort or a timeout is a loss.
    const bool solved = game_.GetCharsLeft() == 0;
    const Player player = twoPlayer_ ? turns_.turn() : Player::One;
    turns_.credit(player, solved, twoPlayer_);
    emit wordEnded(solved, player);
    // The picture is set before the full word is shown. A guest needs the won picture before the
    // revealed text to find the last letter.
    showPicture(solved ? PictureWon : PictureLost);
    emit soundCue(solved ? SoundEffect::WordWon : SoundEffect::WordLost);
    if (!twoPlayer_)
        setStatus(statusOf(solved ? RoundStatus::Kind::Won : RoundStatus::Kind::Lost));
    setDisplay(game_.GetWord(), DisplayKind::Word);
    emit countersChanged();
    emit statisticsChanged();
    // The state changes before the last letters signal, so every letter reads as unplayable and
    // the mirror sends all zeros.
    setState(RoundState::WordOver);
    emit lettersChanged();
}
