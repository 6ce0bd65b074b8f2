// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two-player flags. Only the connection dialog sets the first three, once,
// when a connection is made; the turn logic keeps the last two.
struct Multiplayer {
    bool MultiplayerOn = false;  // a connection was made
    bool IsServer = false;       // this side hosts: Player 1
    bool IsClient = false;       // this side joined: Player 2
    bool Player1Turn = false;    // host only: Player 1 has the turn
    bool Player1First = false;   // host only: Player 1 had the first turn of the word
};
