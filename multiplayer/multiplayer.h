// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/turns.h"
#include "multiplayer/peer_link.h"

#include <memory>

// The two-player side of one game. The side flags are set once, when the
// connection dialog hands over the link it made; they stay set for the run.
struct Multiplayer {
    bool MultiplayerOn = false;  // a connection was made
    bool IsServer = false;       // this side hosts: Player 1
    bool IsClient = false;       // this side joined: Player 2
    // The host's: whose turn it is, who starts the next word, the scores.
    Turns turns;
    std::unique_ptr<PeerLink> link;

    void connected(std::unique_ptr<PeerLink> made, bool host);
    // One message to the other player; fails at once without a connection.
    void send(WireKey key, QStringView payload);
};
