// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "multiplayer/peer_link.h"
#include "multiplayer/wire_codec.h"

#include <memory>

// The two-player side of one game. The side flags are set once, when the
// connection dialog hands over the link it made; they stay set for the run.
struct Multiplayer {
    bool MultiplayerOn = false;  // a connection was made
    bool IsServer = false;       // this side hosts: Player 1
    bool IsClient = false;       // this side joined: Player 2
    std::unique_ptr<PeerLink> link;
    // At the host: its round, told to the guest.
    std::unique_ptr<HostMirror> mirror;

    void connected(std::unique_ptr<PeerLink> made, bool host);
    // One message to the other player; fails at once without a connection.
    void send(WireKey key, QStringView payload);
};
