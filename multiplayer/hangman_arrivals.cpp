// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/failure.h"
#include "shell/frm_hangman.h"
#include "shell/hang_error.h"
#include "shell/wordrop.h"
#include "ui/controls.h"
#include "ui/message_log.h"
#include "ui/services.h"

#include <QMessageBox>
#include <optional>
#include <utility>

// One arrival from the other player, applied whole and in order; the link
// reads the next only once this returns, also when a line waits in a
// message box. A failure drops the rest of its own arrival; the connection
// stays.
//
// Each font size lays the display out again, and one arrival can hold
// thousands of them: only the last one applied counts, so it is shown once,
// when the arrival is done, before a failure is reported.
void frmHangman::tcpConnect_DataArrival(const QList<WireLine>& messages, bool lineDropped)
{
    std::optional<Failure> failure;
    try {
        for (const WireLine& message : messages) {
            if (!app.multiplayer.link->isOpen())
                break;  // the game ended while a message box was open
            applyMessage(message);
        }
        if (lineDropped && app.multiplayer.link->isOpen()) {
            throw Failure(FailureNumber::InvalidArgument,
                          tr("Message longer than %1 characters").arg(MaxLineRest));
        }
    } catch (const Failure& caught) {
        failure = caught;
    }
    if (const std::optional<qreal> points = std::exchange(arrivalFontSize_, std::nullopt); points && IsLoaded())
        textDisplay->SetFontSize(*points);
    if (failure)
        reportConnectionFailure(failure->number, failure->description);
}

void frmHangman::reportConnectionFailure(qint32 number, const QString& description, const QString& numberName)
{
    if (connectionFailureBox_) {
        ++failuresSince_;
        connectionFailureBox_->setText(connectionFailureText_
                                       + QStringLiteral("\r\r") + tr("%1 more connection errors since.").arg(failuresSince_));
        return;
    }
    failuresSince_ = 0;
    connectionFailureText_ = ErrorText(number, description, ConnectionErrorLabel(), numberName);
    MsgBoxBeside(Window(), connectionFailureText_, MsgBoxStyle::Exclamation, ErrorBoxTitle(),
                 connectionFailureBox_);
}

void frmHangman::applyMessage(const WireLine& message)
{
    const Multiplayer& mp = app.multiplayer;
    const QString& text = message.payload;
    if (message.key == WireKey::Guess) {
        if (mp.IsServer && mp.turns.turn() == Player::Two)
            ClientGuess(readShortNumber(text));
        return;
    }
    if (message.key == WireKey::Chat) {
        if (!chatLog_)
            chatLog_ = new MessageLog(tr("Incoming Message"), Window());
        chatLog_->add(heard(text).shown);
        return;
    }
    // The rest mirrors the host's window, which only a guest shows.
    if (!mp.IsClient)
        return;
    switch (message.key) {
    case WireKey::Status:
        showHostStatus(heard(text));
        followHostStatus(text);
        break;
    case WireKey::Display: {
        const QString shown = text.left(MaxDisplayText);
        followHostDisplay(shown);
        textDisplay->SetText(heard(shown));
        break;
    }
    case WireKey::FontSize: arrivalFontSize_ = readFontSize(text); break;
    case WireKey::Letters: SetLetterState(text); break;
    case WireKey::CharsLeft: labelCharLeft->SetCaption(heard(text)); break;
    case WireKey::TriesLeft: labelTryLeft->SetCaption(heard(text)); break;
    case WireKey::Attempts: labelAttemptCount->SetCaption(heard(text)); break;
    case WireKey::Correct: labelCorrect->SetCaption(heard(text)); break;
    case WireKey::Percent: labelPercent->SetCaption(heard(text)); break;
    case WireKey::Picture: {
        const qint16 stage = readShortNumber(text);
        followHostPicture(stage);
        ShowPic(stage);
        break;
    }
    case WireKey::Sound: app.sound.PlaySoundEffect(SoundEffect(readShortNumber(text))); break;
    // The guest's clock shows Player 2's time.
    case WireKey::Time:
        clockFromHost_ = true;
        word_.player2Clock(text == u"0");
        labelTime->SetCaption(heard(text));
        break;
    case WireKey::Guess:
    case WireKey::Chat:
    case WireKey::Unknown: break;
    }
}

// A turn named in the status starts the word when none is in play.
void frmHangman::followHostStatus(const QString& text)
{
    std::optional<Player> turn;
    for (const Player player : {Player::One, Player::Two}) {
        if (text == playerName(player).english)
            turn = player;
    }
    if (word_.turnNamed(turn))
        showPlayerField();
    showTurn(turn);
}

// The word's end shows the won or lost picture; the outcome goes to whoever
// had the turn. A guest knows only Player 2's clock, so a word lost on
// Player 1's clock reads as lost: the host's abort looks the same.
void frmHangman::followHostPicture(qint16 stage)
{
    if (stage != PictureWon && stage != PictureLost)
        return;
    const bool solved = stage == PictureWon;
    if (const std::optional<Player> player = word_.ended(solved)) {
        const PlayerNote outcome = solved ? PlayerNote::Solved : word_.outOfTime() ? PlayerNote::OutOfTime : PlayerNote::Lost;
        showOutcome(*player, outcome);
    }
}

// The host's prompt after the last word ends the game.
void frmHangman::followHostDisplay(const QString& text)
{
    const bool gameOver = text == idlePrompt().english;
    word_.displaySent(text, gameOver);
    if (gameOver) {
        showTurn(std::nullopt);
        showHostStatus(tr("Game over; Player 1 may start a new one"));
    }
}
