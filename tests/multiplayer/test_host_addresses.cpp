// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "multiplayer/host_addresses.h"
#include "tests/support/test_main.h"

namespace {
// Interfaces written as "up 192.168.1.20 fe80::1 | down 10.0.0.5 | up
// loopback 127.0.0.1": the flags, then the addresses, one interface between bars.
QList<NetInterface> interfaces(const QString& described)
{
    QList<NetInterface> list;
    for (const QString& part : described.split(u'|', Qt::SkipEmptyParts)) {
        NetInterface& one = list.emplace_back();
        for (const QString& word : part.split(u' ', Qt::SkipEmptyParts)) {
            if (word == u"up")
                one.up = true;
            else if (word == u"loopback")
                one.loopback = true;
            else if (word != u"down")
                one.addresses << QHostAddress(word);
        }
    }
    return list;
}
}

class TestHostAddresses : public QObject {
    Q_OBJECT
private slots:
    // The waiting host lists what another computer can reach: addresses of
    // interfaces that are up, IPv4 first, never loopback nor link-local IPv6
    // (whose link name is this machine's own); with none, it says so.
    void theHostListsTheAddressesTheOtherPlayerCanUse_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("addresses");  // empty: none to offer
        QTest::newRow("one network card") << "up loopback 127.0.0.1 ::1 | up 192.168.1.20 fe80::a00:27ff:fe4e:66a1%eth0"
                                          << QStringList{"192.168.1.20"};
        QTest::newRow("IPv4 first, each in the system's order")
            << "up 2001:db8::5 10.0.0.7 | up 192.168.1.20 2001:db8::9"
            << QStringList{"10.0.0.7", "192.168.1.20", "2001:db8::5", "2001:db8::9"};
        QTest::newRow("an interface that is down") << "down 192.168.1.20 | up 10.0.0.7" << QStringList{"10.0.0.7"};
        QTest::newRow("link-local IPv4 works without a link name") << "up fe80::1 169.254.3.4"
                                                                    << QStringList{"169.254.3.4"};
        QTest::newRow("a loopback address on a card") << "up 127.0.0.2 ::1 192.168.1.20"
                                                      << QStringList{"192.168.1.20"};
        QTest::newRow("only loopback") << "up loopback 127.0.0.1 ::1" << QStringList{};
        QTest::newRow("loopback and cards that are down or link-local")
            << "up loopback 127.0.0.1 | down 192.168.1.20 | up fe80::1%wlan0" << QStringList{};
        QTest::newRow("no interface at all") << "" << QStringList{};
    }
    void theHostListsTheAddressesTheOtherPlayerCanUse()
    {
        QFETCH(QString, system);
        QFETCH(QStringList, addresses);
        const QStringList lines = reachableAtLines(interfaces(system), 40000);
        if (addresses.isEmpty()) {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.at(0).contains(QStringLiteral("no network address but loopback")), qPrintable(lines.at(0)));
        } else {
            QCOMPARE(lines, QStringList{"The other player can join at one of these addresses (TCP port 40000):"}
                                + addresses);
        }
    }
};

WORDROP_TEST_MAIN(TestHostAddresses)
#include "test_host_addresses.moc"
