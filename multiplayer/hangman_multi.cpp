// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/checked.h"
#include "multiplayer/frm_multi.h"
#include "shell/frm_hangman.h"
#include "shell/hang_error.h"
#include "shell/wordrop.h"
#include "ui/controls.h"
#include "ui/services.h"

#include <QAction>

// The dialog connects or fails; either way the window is as before, and a
// connection puts it into two-player mode for the rest of the run.
void frmHangman::mnuGameMulti_Click()
{
    frmMulti& dialog = app.multi();
    SwitchState(StatePaused);
    dialog.ShowModal(this);
    SwitchState(StateResume);
    const Multiplayer& mp = app.multiplayer;
    if (!mp.MultiplayerOn)
        return;
    mnuGameMulti->setEnabled(false);
    // Send Message and Pause as a two-player game has them, for their keys
    // too, before the Game menu is next opened.
    mnuGame_Click();
    SetCaption(QStringLiteral("Wordrop 3.0 - Multiplayer Mode"));
    textDisplay->SetText(QStringLiteral("Waiting for Player 1 to start game ..."));
    if (mp.IsClient) {
        SwitchState(StateJoined);
        SetStatusText(QStringLiteral("You're Player 2"));
    } else {
        SetStatusText(QStringLiteral("You're Player 1"));
    }
}

void frmHangman::mnuGameSend_Click()
{
    Guard(QStringLiteral("Error"), this, [&] {
        const Multiplayer& mp = app.multiplayer;
        if (!mp.MultiplayerOn)
            return;
        QString text = InputBox(QStringLiteral("Enter Message to Send"), QStringLiteral("Send Message"));
        // A line break would end the message early and send the rest as a line of its own.
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        const QString from = mp.IsServer ? QStringLiteral("Player 1 : ") : QStringLiteral("Player 2 : ");
        app.multi().send(WireKey::Chat, from + text);
    });
}

void frmHangman::EndMulti()
{
    Unload();
}

// While the guest is paused (its About box open) the host plays on: what it
// sends is what the window returns to when it resumes.
void frmHangman::SetLetterState(const QString& states)
{
    for (int k = 0; k < 26; ++k) {
        const bool enabled = letterEnabled(states, k);
        if (GameState == StatePaused)
            Snapshot.letters[k] = enabled;
        else
            cmdLetter[k]->setEnabled(enabled);
    }
}

void frmHangman::showHostStatus(const QString& text)
{
    if (GameState == StatePaused)
        Snapshot.PausedStatus = text;
    else
        SetStatusText(text);
}

// A guess from the guest is the key press of its letter, so a letter whose
// button is disabled here (used, or the hint) never reaches the engine.
void frmHangman::ClientGuess(qint16 index)
{
    Form_KeyPress(checkedAdd<qint16>(u'A', index));
}
