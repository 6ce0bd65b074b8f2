// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/failure.h"
#include "game/round_texts.h"
#include "multiplayer/wire_codec.h"
#include "game/frm_hangman.h"
#include "ui/hang_error.h"
#include "game/wordrop.h"
#include "ui/controls.h"
#include "ui/message_log.h"
#include "ui/services.h"

#include <QMessageBox>
#include <optional>
#include <variant>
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

// What arrives is decoded once, here; a guest's session follows it, and the
// window draws what the session then signals.
void frmHangman::applyMessage(const WireLine& message)
{
    // A line is skipped, unread, at the side it is not for: a guess but at
    // the host on Player 2's turn, the mirror of the host's window but at a guest.
    const Multiplayer& mp = app.multiplayer;
    const bool taken = message.key == WireKey::Guess ? mp.IsServer && app.round.turn() == Player::Two
                       : message.key == WireKey::Chat ? true
                                                      : mp.IsClient;
    if (!taken)
        return;
    const ArrivalValue arrival = decodeArrival(message);
    if (const auto* guess = std::get_if<Arrival::Guess>(&arrival)) {
        ClientGuess(guess->index);
        return;
    }
    if (const auto* chat = std::get_if<Arrival::Chat>(&arrival)) {
        if (!chatLog_)
            chatLog_ = new MessageLog(tr("Incoming Message"), Window());
        chatLog_->add(chat->from ? RoundTexts::playerLine(*chat->from, chat->text) : chat->text);
        return;
    }
    if (const auto* sound = std::get_if<Arrival::Sound>(&arrival))
        app.sound.PlaySoundEffect(sound->effect);
    else
        followHost(app.guestRound, arrival);
    if (guestEchoes(message.key))
        app.multiplayer.send(message.key, message.payload);
    if (const auto* letters = std::get_if<Arrival::Letters>(&arrival))
        failUnreadLetters(*letters);
}
