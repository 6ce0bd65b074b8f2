// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/checked.h"
#include "multiplayer/frm_multi.h"
#include "game/frm_hangman.h"
#include "ui/hang_error.h"
#include "game/wordrop.h"
#include "ui/controls.h"
#include "ui/services.h"

#include <QAction>
#include <QMessageBox>

// The dialog connects or fails; either way the window is as before, and a
// connection puts it into two-player mode for the rest of the run.
void frmHangman::mnuGameMulti_Click()
{
    if (!showPaused(app.multi()))
        return;
    const Multiplayer& mp = app.multiplayer;
    if (!mp.MultiplayerOn)
        return;
    mnuGameMulti->setEnabled(false);
    // Send Message and Pause as a two-player game has them, for their keys
    // too, before the Game menu is next opened.
    mnuGame_Click();
    SetCaption(productCaption());
    showPlayerField(PlayerNote::Start, Player::One);
    sbarPlayer->show();
    if (mp.IsClient)
        SwitchState(StateJoined);
}

// What the other player sends is applied here from now on, even before the
// dialog that made the connection has returned; the round is a game of two
// from now on, and at the host it is told to the guest.
void frmHangman::linkConnected(std::unique_ptr<PeerLink> link, bool host)
{
    connect(link.get(), &PeerLink::messagesArrived, this, &frmHangman::tcpConnect_DataArrival);
    connect(link.get(), &PeerLink::closed, this, &frmHangman::tcpConnect_Close);
    connect(link.get(), &PeerLink::failed, this, &frmHangman::tcpConnect_Error);
    connect(link.get(), &PeerLink::stalled, this, &frmHangman::tcpConnect_Stalled);
    Multiplayer& mp = app.multiplayer;
    mp.connected(std::move(link), host);
    if (host) {
        mp.mirror = std::make_unique<HostMirror>(app.round,
                                                 [&mp](WireKey key, QStringView payload) { mp.send(key, payload); });
        app.round.playTogether();
    } else {
        app.guestRound.joined();
    }
}

void frmHangman::mnuGameSend_Click()
{
    runOrReportAndClose(tr("Error"), this, [&] {
        const Multiplayer& mp = app.multiplayer;
        if (!mp.MultiplayerOn)
            return;
        QString text = InputBox(Window(), tr("Enter Message to Send"), tr("Send Message"));
        if (!IsLoaded())
            return;  // the other player left meanwhile
        // A line break would end the message early and send the rest as a line of its own.
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        app.multiplayer.send(WireKey::Chat, chatPayload(me(), text));
    });
}

// The player may still close this window while the box is up.
void frmHangman::tcpConnect_Close()
{
    timerHang->SetEnabled(false);
    QPointer<QMessageBox> box;
    MsgBoxBeside(Window(), tr("Multiplayer Connection Closed, Please Restart"), MsgBoxStyle::Exclamation,
                 tr("Connection Closed"), box);
    EndMulti();
}

// The game goes on until its next message finds the connection gone.
void frmHangman::tcpConnect_Error(qint16 number, const QString& description)
{
    app.multiplayer.link->close();
    reportConnectionFailure(number, description, description);
}

void frmHangman::tcpConnect_Stalled()
{
    if (!IsLoaded())
        return;  // the game ended meanwhile
    reportConnectionFailure(PeerLink::StalledError,
                            tr("The other player has not taken what was sent (over %1 bytes waiting)")
                                .arg(PeerLink::MaxUnsent));
    EndMulti();
}

void frmHangman::EndMulti()
{
    Unload();
}

// A guess from the guest is taken as the key press of its letter, so a
// letter out of play here (used, or the hint) never reaches the round; it is
// played as Player 2's.
void frmHangman::ClientGuess(qint16 index)
{
    if (const std::optional<qint16> letter = enabledLetter(checkedAdd<qint16>(u'A', index)))
        guessLetter(*letter, Player::Two);
}
