// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QHostAddress>
#include <QTcpServer>

// A port nothing listens on just now, so tests never meet the game's own
// port or each other.
inline quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::Any, 0))
        qFatal("no free port: %s", qPrintable(probe.errorString()));
    return probe.serverPort();
}

// Whether this machine has an IPv6 loopback to test on.
inline bool hasIPv6Loopback()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHostIPv6, 0);
}
