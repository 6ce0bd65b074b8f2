// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/failure.h"
#include "shell/frm_hangman.h"
#include "shell/hang_error.h"
#include "shell/wordrop.h"
#include "ui/controls.h"
#include "ui/services.h"

// One arrival from the other player, applied whole and in order; the link
// reads the next only once this returns, also when a line waits in a
// message box. A failure drops the rest of its own arrival; the connection
// stays.
void frmHangman::tcpConnect_DataArrival(const QList<WireLine>& messages, bool restDropped)
{
    runOrReportAndClose(QStringLiteral("Connection Error"), nullptr, [&] {
        for (const WireLine& message : messages) {
            if (!app.multiplayer.link->isOpen())
                return;  // the game ended while a message box was open
            applyMessage(message);
        }
        if (restDropped) {
            throw Failure(FailureNumber::InvalidArgument,
                          QStringLiteral("Message longer than %1 characters").arg(MaxLineRest));
        }
    });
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
        MsgBox(text, MsgBoxStyle::Exclamation, QStringLiteral("Incoming Message"));
        return;
    }
    // The rest mirrors the host's window, which only a guest shows.
    if (!mp.IsClient)
        return;
    switch (message.key) {
    case WireKey::Status: showHostStatus(text); break;
    case WireKey::Display: textDisplay->SetText(text); break;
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
