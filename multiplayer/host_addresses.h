// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QHostAddress>
#include <QList>
#include <QStringList>

// A network interface as far as the waiting host needs it.
struct NetInterface {
    bool up = false;
    bool loopback = false;
    QList<QHostAddress> addresses;
};

// This machine's interfaces, as the system lists them now.
QList<NetInterface> systemInterfaces();

// What the waiting host shows the player: the addresses another computer can
// join at on `port`, IPv4 before IPv6, or a plain word that there is none.
QStringList reachableAtLines(const QList<NetInterface>& interfaces, quint16 port);
