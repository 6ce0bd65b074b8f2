// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host_addresses.h"

#include <QCoreApplication>
#include <QNetworkInterface>

QList<NetInterface> systemInterfaces()
{
    QList<NetInterface> interfaces;
    // Every listed interface becomes an entry, down or loopback ones too; reachableAtLines does
    // the filtering.
    for (const QNetworkInterface& system : QNetworkInterface::allInterfaces()) {
        NetInterface& one = interfaces.emplace_back();
        one.up = system.flags().testFlag(QNetworkInterface::IsUp);
        one.loopback = system.flags().testFlag(QNetworkInterface::IsLoopBack);
        // Only each entry's IP is kept; netmask and broadcast are dropped.
        for (const QNetworkAddressEntry& entry : system.addressEntries())
            one.addresses << entry.ip();
    }
    return interfaces;
}

namespace {
// A link-local IPv6 address only works with this machine's name for the
// link appended, which means nothing on the other player's machine.
bool reachable(const QHostAddress& address)
{
    // Checked per address, whatever the interface's own loopback flag says.
    if (address.isLoopback())
        return false;
    if (address.protocol() == QHostAddress::IPv4Protocol)
        return true;
    // Anything neither IPv4 nor IPv6 is not listed.
    return address.protocol() == QHostAddress::IPv6Protocol && !address.isLinkLocal();
}
}

QStringList reachableAtLines(const QList<NetInterface>& interfaces, quint16 port)
{
    QStringList ipv4;
    QStringList ipv6;
    for (const NetInterface& one : interfaces) {
        if (!one.up || one.loopback)
            continue;
        for (const QHostAddress& address : one.addresses) {
            if (reachable(address))
                (address.protocol() == QHostAddress::IPv4Protocol ? ipv4 : ipv6) << address.toString();
        }
    }
    // With nothing reachable the result is one explanation line, without the heading or port.
    if (ipv4.isEmpty() && ipv6.isEmpty())
        return {QCoreApplication::translate("HostAddresses",
                                            "This computer has no network address but loopback, so the other "
                                            "player cannot reach it. Connect it to a network, then try again.")};
    //: Above a list of this computer's network addresses; %1 is the port.
    return QStringList{QCoreApplication::translate("HostAddresses",
                                                   "The other player can join at one of these addresses (TCP port %1):")
                           .arg(port)}
           + ipv4 + ipv6;
}
