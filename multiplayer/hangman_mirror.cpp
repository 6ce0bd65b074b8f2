// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/frm_hangman.h"
#include "shell/hang_error.h"
#include "shell/wordrop.h"
#include "ui/controls.h"

// The host's window is mirrored from the change notifications of the display
// and the counters. Tries left, Player 2's score and Player 2's clock are
// sent from either side once connected; the host ignores them.
void frmHangman::connectMirrors()
{
    // Each control's change notification goes to a handler that sends its new value, so the guest
    // sees the value whenever it changes, not only when a move ends.
    connect(textDisplay, &TextBox::Change, this, &frmHangman::textDisplay_Change);
    connect(labelCharLeft, &Label::Change, this, &frmHangman::labelCharLeft_Change);
    connect(labelTryLeft, &Label::Change, this, &frmHangman::labelTryLeft_Change);
    connect(labelAttemptCount, &Label::Change, this, &frmHangman::labelAttemptCount_Change);
    connect(labelCorrect, &Label::Change, this, &frmHangman::labelCorrect_Change);
    connect(labelPercent, &Label::Change, this, &frmHangman::labelPercent_Change);
    connect(labelMultiTimer, &Label::Change, this, &frmHangman::labelMultiTimer_Change);
}

void frmHangman::mirror(bool when, WireKey key, const QString& value)
{
    // The `when` test sits inside the guarded call, so a side that is not meant to send a value
    // skips the send.
    runOrReportAndClose(tr("Error"), this, [&] {
        if (when)
            app.multiplayer.send(key, value);
    });
}

void frmHangman::textDisplay_Change()
{
    // Only the host sends the display, characters left, attempts and correct count; applyMessage
    // shows them only at a guest.
    mirror(app.multiplayer.IsServer, WireKey::Display, textDisplay->Text());
}

void frmHangman::labelCharLeft_Change()
{
    mirror(app.multiplayer.IsServer, WireKey::CharsLeft, labelCharLeft->Caption());
}

void frmHangman::labelAttemptCount_Change()
{
    mirror(app.multiplayer.IsServer, WireKey::Attempts, labelAttemptCount->Caption());
}

void frmHangman::labelCorrect_Change()
{
    mirror(app.multiplayer.IsServer, WireKey::Correct, labelCorrect->Caption());
}

void frmHangman::labelTryLeft_Change()
{
    // Tries left, percent and time go from either side once connected; at the host applyMessage
    // returns before these keys, so the guest's copies are ignored there.
    mirror(app.multiplayer.MultiplayerOn, WireKey::TriesLeft, labelTryLeft->Caption());
}

void frmHangman::labelPercent_Change()
{
    mirror(app.multiplayer.MultiplayerOn, WireKey::Percent, labelPercent->Caption());
}

void frmHangman::labelMultiTimer_Change()
{
    mirror(app.multiplayer.MultiplayerOn, WireKey::Time, labelMultiTimer->Caption());
}

void frmHangman::SendLetterState()
{
    runOrReportAndClose(tr("Error"), this, [&] {
        QString states;
        // One character per button in cmdLetter order, '1' enabled and '0' disabled: with A and B
        // used, the text starts "001".
        for (const LetterButton* letter : cmdLetter)
            states += letter->isEnabled() ? u'1' : u'0';
        app.multiplayer.send(WireKey::Letters, states);
    });
}

void frmHangman::SendStatus()
{
    // The guest compares this text with each player's English name to learn whose turn it is.
    runOrReportAndClose(tr("Error"), this, [&] { app.multiplayer.send(WireKey::Status, StatusText()); });
}
