// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/round_texts.h"
#include "game/frm_hangman.h"
#include "game/wordrop.h"
#include "ui/controls.h"

// The window draws what its side's session signals, and nothing else
// changes what it shows of the round.
void frmHangman::connectRound()
{
    // Each signal of the round goes to one drawing step; the guest side gets the same drawing from
    // its own session in connectGuestRound, so a change to what is shown usually needs both.
    const Round& round = app.round;
    connect(&round, &Round::stateChanged, this, &frmHangman::showState);
    connect(&round, &Round::statusChanged, this, &frmHangman::showStatus);
    connect(&round, &Round::lettersChanged, this, &frmHangman::showLetters);
    connect(&round, &Round::pictureChanged, this, &frmHangman::ShowPic);
    connect(&round, &Round::soundCue, this, [this](SoundEffect effect) { app.sound.PlaySoundEffect(effect); });
    // The host's size goes straight to the text box, while the guest's waits in arrivalFontSize_
    // until its arrival is done.
    connect(&round, &Round::displayPointsChanged, textDisplay, &TextBox::SetFontSize);
    connect(&round, &Round::displayChanged, this,
            [this](const QString& text, DisplayKind kind) { showDisplay(RoundTexts::display(kind, text)); });
    connect(&round, &Round::countersChanged, this, &frmHangman::showCounters);
    connect(&round, &Round::countersCleared, this, &frmHangman::clearCounters);
    connect(&round, &Round::statisticsChanged, this, &frmHangman::showStatistics);
    connect(&round, &Round::statisticsCleared, this, &frmHangman::clearStatistics);
    connect(&round, &Round::clocksChanged, this, &frmHangman::showClock);
    // The player field is redrawn before showTurn runs, so showTurn sees the note that call left
    // and the letters are dimmed for the new turn.
    connect(&round, &Round::turnChanged, this, [this](Player turn) {
        showPlayerField();
        showTurn(turn);
    });
    connect(&round, &Round::wordEnded, this, &frmHangman::showWordEnded);
}

void frmHangman::connectGuestRound()
{
    const GuestRound& guest = app.guestRound;
    connect(&guest, &GuestRound::statusChanged, this, &frmHangman::showStatus);
    connect(&guest, &GuestRound::lettersChanged, this, &frmHangman::showLetters);
    connect(&guest, &GuestRound::pictureChanged, this, &frmHangman::ShowPic);
    // Only the last size of an arrival counts: it is shown once the arrival is done.
    connect(&guest, &GuestRound::displayPointsChanged, this, [this](qreal points) { arrivalFontSize_ = points; });
    // The signal carries nothing, so kind and text are read back from the guest round at the time
    // it fires.
    connect(&guest, &GuestRound::displayChanged, this, [this] {
        showDisplay(RoundTexts::display(app.guestRound.displayKind(), app.guestRound.display()));
    });
    connect(&guest, &GuestRound::countChanged, this, [this](Counter which) {
        // The Counter value indexes this array, so the enum's order must match it: a Counter of
        // value 2 sets labelAttemptCount.
        const std::array<Label*, 5> labels = {labelCharLeft, labelTryLeft, labelAttemptCount, labelCorrect, labelPercent};
        labels[size_t(which)]->SetCaption(RoundTexts::sent(which, app.guestRound.count(which)));
    });
    connect(&guest, &GuestRound::clockChanged, this, &frmHangman::showClock);
    connect(&guest, &GuestRound::wordStarted, this, [this] { showPlayerField(); });
    connect(&guest, &GuestRound::turnChanged, this, &frmHangman::showTurn);
    // Solved wins over out of time, and only a word neither solved nor timed out counts as lost.
    connect(&guest, &GuestRound::wordEnded, this, [this](bool solved, Player player, bool outOfTime) {
        showOutcome(player, solved ? PlayerNote::Solved : outOfTime ? PlayerNote::OutOfTime : PlayerNote::Lost);
    });
}

void frmHangman::showStatus(const RoundStatus& status)
{
    sbarText->SetCaption(RoundTexts::status(status));
}

void frmHangman::showDisplay(const QString& text)
{
    textDisplay->SetText(text);
    // The letter marks depend on the word shown, so they are redrawn with each display.
    showLetterMarks();
}

void frmHangman::showCounters()
{
    // Only the host's round is read here; the guest's counters arrive one by one through
    // countChanged.
    labelCharLeft->SetCaption(RoundTexts::charsLeft(app.round.charsLeft()));
    labelTryLeft->SetCaption(RoundTexts::triesLeft(app.round.triesLeft()));
}

void frmHangman::clearCounters()
{
    // Empty captions blank the labels without hiding them, so the layout keeps its place.
    labelCharLeft->SetCaption(QString());
    labelTryLeft->SetCaption(QString());
}

void frmHangman::showStatistics()
{
    const Round& round = app.round;
    const qint32 attempted = round.wordsAttempted();
    labelAttemptCount->SetCaption(RoundTexts::wordsAttempted(attempted));
    // In a game of two, the correct and percent labels each show one player's score instead;
    // alone, 3 correct of 4 attempted gives correct(3) and percentCorrect(3, 4).
    if (round.twoPlayer()) {
        labelCorrect->SetCaption(RoundTexts::playerLine(Player::One, QString::number(round.score(Player::One))));
        labelPercent->SetCaption(RoundTexts::playerLine(Player::Two, QString::number(round.score(Player::Two))));
    } else {
        const qint32 correct = round.score(Player::One);
        labelCorrect->SetCaption(RoundTexts::correct(correct));
        labelPercent->SetCaption(RoundTexts::percentCorrect(correct, attempted));
    }
}

void frmHangman::clearStatistics()
{
    labelAttemptCount->SetCaption(QString());
    labelCorrect->SetCaption(QString());
    labelPercent->SetCaption(QString());
}
