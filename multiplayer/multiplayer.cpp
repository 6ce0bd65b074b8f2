// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "multiplayer.h"


void Multiplayer::connected(std::unique_ptr<PeerLink> made, bool host)
{
    // Takes ownership of `made`; any earlier link is destroyed here.
    link = std::move(made);
    MultiplayerOn = true;
    IsServer = host;
    IsClient = !host;
}

void Multiplayer::send(WireKey key, QStringView payload)
{
    // failNotConnected throws, so link->send runs only with a link.
    if (!link)
        TcpConnect::failNotConnected();
    link->send(key, payload);
}
