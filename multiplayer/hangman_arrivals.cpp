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

// One arrival from the other player, applied whole and in order; the link
// reads the next only once this returns, also when a line waits in a
// message box. A failure drops the rest of its own arrival; the connection
// stays.
void frmHangman::tcpConnect_DataArrival(const QList<WireLine>& messages, bool restDropped)
{
    try {
        for (const WireLine& message : messages) {
            if (!app.multiplayer.link->isOpen())
                return;  // the game ended while a message box was open
            applyMessage(message);
        }
        if (restDropped) {
            throw Failure(FailureNumber::InvalidArgument,
                          QStringLiteral("Message longer than %1 characters").arg(MaxLineRest));
        }
    } catch (const Failure& failure) {
        reportConnectionFailure(failure.number, failure.description);
    }
}

void frmHangman::reportConnectionFailure(qint32 number, const QString& description, const QString& numberName)
{
    if (connectionFailureBox_) {
        ++failuresSince_;
        connectionFailureBox_->setText(connectionFailureText_
                                       + QStringLiteral("\r\r%1 more connection errors since.").arg(failuresSince_));
        return;
    }
    failuresSince_ = 0;
    connectionFailureText_ = ErrorText(number, description, QStringLiteral("Connection Error"), numberName);
    MsgBoxBeside(Window(), connectionFailureText_, MsgBoxStyle::Exclamation, QStringLiteral("Wordrop Error"),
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
            chatLog_ = new MessageLog(QStringLiteral("Incoming Message"), Window());
        chatLog_->add(text);
        return;
    }
    // The rest mirrors the host's window, which only a guest shows.
    if (!mp.IsClient)
        return;
    switch (message.key) {
    case WireKey::Status: showHostStatus(text); break;
    case WireKey::Display: textDisplay->SetText(text.left(MaxDisplayText)); break;
    case WireKey::FontSize: textDisplay->SetFontSize(readFontSize(text)); break;
    case WireKey::Letters: SetLetterState(text); break;
    case WireKey::CharsLeft: labelCharLeft->SetCaption(text); break;
    case WireKey::TriesLeft: labelTryLeft->SetCaption(text); break;
    case WireKey::Attempts: labelAttemptCount->SetCaption(text); break;
    case WireKey::Correct: labelCorrect->SetCaption(text); break;
    case WireKey::Percent: labelPercent->SetCaption(text); break;
    case WireKey::Picture: ShowPic(readShortNumber(text)); break;
    case WireKey::Sound: app.sound.PlaySoundEffect(SoundEffect(readShortNumber(text))); break;
    // The guest's clock shows Player 2's time.
    case WireKey::Time: labelTime->SetCaption(text); break;
    case WireKey::Guess:
    case WireKey::Chat:
    case WireKey::Unknown: break;
    }
}
