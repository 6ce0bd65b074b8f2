// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/failure.h"
#include "free_port.h"
#include "multiplayer/tcp_connect.h"
#include "tests/support/test_main.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <memory>
#include <sys/socket.h>

namespace {
// One end of a connection, with what it raised and what it received.
struct End {
    TcpConnect tcp;
    QSignalSpy arrivals{&tcp, &TcpConnect::DataArrival};
    QSignalSpy closes{&tcp, &TcpConnect::Closed};
    QSignalSpy errors{&tcp, &TcpConnect::Error};
    QByteArray received;

    End() { QObject::connect(&tcp, &TcpConnect::DataArrival, &tcp, [this] { received += tcp.GetData(); }); }
};

// A listening end that takes the first request as its connection, the way
// the game's host does: it stops listening, then accepts.
struct Host : End {
    QSignalSpy requests{&tcp, &TcpConnect::ConnectionRequest};

    bool listenFor(QTcpSocket& peer);

    explicit Host(quint16 port, bool accept = true)
    {
        tcp.localPort = port;
        if (accept) {
            QObject::connect(&tcp, &TcpConnect::ConnectionRequest, &tcp, [this](qint32 id) {
                if (tcp.State() != TcpConnect::SocketClosed)
                    tcp.Close();
                tcp.Accept(id);
            });
        }
    }
};

// Listens, and connects `peer`, a plain socket, to it.
bool Host::listenFor(QTcpSocket& peer)
{
    tcp.listen();
    peer.connectToHost(QHostAddress::LocalHost, tcp.localPort);
    return peer.waitForConnected(5000);
}

struct Guest : End {
    QSignalSpy connects{&tcp, &TcpConnect::Connected};

    Guest(const QString& host, quint16 port)
    {
        tcp.remoteHost = host;
        tcp.remotePort = port;
    }
};

// A host listening on a port of its own, and a guest connecting to it.
struct Pair {
    Host host;
    Guest guest;

    explicit Pair(const QString& address = QStringLiteral("127.0.0.1"))
        : host(freePort()), guest(address, host.tcp.localPort)
    {
        host.tcp.listen();
        guest.tcp.connectToHost();
    }

    // Waits until both ends are connected.
    bool connected()
    {
        return QTest::qWaitFor(
            [this] { return guest.connects.size() == 1 && host.tcp.State() == TcpConnect::SocketConnected; });
    }
};

qint32 failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Failure& failure) {
        return failure.number;
    }
    return 0;
}
}

class TestTcpConnect : public QObject {
    Q_OBJECT
private slots:
    // A guest reaches a listening host by IPv4 address, IPv6 address or
    // name; the host takes the request, and text then goes both ways intact
    // and in order.
    void aGuestConnectsAndTextGoesBothWays_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("IPv4") << "127.0.0.1";
        QTest::newRow("IPv6") << "::1";
        QTest::newRow("name") << "localhost";
    }
    void aGuestConnectsAndTextGoesBothWays()
    {
        QFETCH(QString, address);
        if (address == u"::1" && !hasIPv6Loopback())
            QSKIP("no IPv6 loopback on this machine");
        const quint16 port = freePort();
        Host host(port);
        QCOMPARE(host.tcp.State(), int(TcpConnect::SocketClosed));
        host.tcp.listen();
        QCOMPARE(host.tcp.State(), int(TcpConnect::SocketListening));
        Guest guest(address, port);
        guest.tcp.connectToHost();
        QCOMPARE(guest.tcp.State(), int(TcpConnect::SocketConnecting));
        QCOMPARE(guest.connects.size(), 0);  // never from inside the call

        QTRY_COMPARE(guest.connects.size(), 1);
        QTRY_COMPARE(host.tcp.State(), int(TcpConnect::SocketConnected));
        QCOMPARE(host.requests.size(), 1);
        QCOMPARE(guest.tcp.State(), int(TcpConnect::SocketConnected));

        host.tcp.SendData("D:CA*\r");
        host.tcp.SendData("L15 characters left\r");
        guest.tcp.SendData("G:4\r");
        QTRY_COMPARE(guest.received, QByteArray("D:CA*\rL15 characters left\r"));
        QTRY_COMPARE(host.received, QByteArray("G:4\r"));
        QVERIFY(host.errors.isEmpty() && guest.errors.isEmpty());
        QVERIFY(host.closes.isEmpty() && guest.closes.isEmpty());
    }

    // A megabyte arrives whole and in order, however the network cuts it.
    void muchTextArrivesWholeAndInOrder()
    {
        Pair pair;
        QVERIFY(pair.connected());
        QByteArray sent;
        for (int i = 0; sent.size() < 1024 * 1024; ++i)
            sent += "M:line " + QByteArray::number(i) + '\r';
        for (qsizetype at = 0; at < sent.size(); at += 1000)
            pair.host.tcp.SendData(QByteArrayView(sent).sliced(at, qMin<qsizetype>(1000, sent.size() - at)));
        QTRY_COMPARE_WITH_TIMEOUT(pair.guest.received.size(), sent.size(), 20000);
        QCOMPARE(pair.guest.received, sent);
    }

    // What a guest sends before the host has taken its request is kept for
    // the host, not lost.
    void whatComesBeforeTheAcceptIsKept()
    {
        Host host(freePort());
        QTcpSocket early;
        QVERIFY(host.listenFor(early));
        early.write("G:1\rG:2\r");
        QVERIFY(early.waitForBytesWritten(5000));
        QTRY_COMPARE(host.received, QByteArray("G:1\rG:2\r"));
        QCOMPARE(host.requests.size(), 1);
    }

    // Close comes only when the peer closes; our own Close raises nothing,
    // and nothing that was on its way is delivered after it.
    void closeIsRaisedOnlyWhenThePeerCloses()
    {
        Pair pair;
        QVERIFY(pair.connected());
        Host& host = pair.host;
        Guest& guest = pair.guest;

        host.tcp.SendData("D:last words\r");
        host.tcp.Close();
        QCOMPARE(host.tcp.State(), int(TcpConnect::SocketClosed));
        QTRY_COMPARE(guest.closes.size(), 1);
        QCOMPARE(guest.received, QByteArray("D:last words\r"));
        QCOMPARE(guest.tcp.State(), int(TcpConnect::SocketClosed));
        QVERIFY(guest.errors.isEmpty());
        QVERIFY(host.closes.isEmpty());
        QVERIFY(host.errors.isEmpty());
    }

    // A peer that vanishes without a proper close (its connection reset)
    // is closed all the same.
    void aPeerThatResetsTheConnectionIsClosed()
    {
        Host host(freePort());
        QTcpSocket rude;
        QVERIFY(host.listenFor(rude));
        QTRY_COMPARE(host.tcp.State(), int(TcpConnect::SocketConnected));
        const linger reset{1, 0};  // closing now sends a reset, not a goodbye
        QCOMPARE(setsockopt(int(rude.socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset), 0);
        rude.abort();
        QTRY_COMPARE(host.closes.size(), 1);
        QVERIFY(host.errors.isEmpty());
    }

    // An outcome still on its way when we close is never delivered.
    void nothingIsDeliveredAfterOurOwnClose()
    {
        Guest closed(QString(), freePort());
        Guest control(QString(), freePort());
        closed.tcp.connectToHost();
        control.tcp.connectToHost();
        closed.tcp.Close();
        QTRY_COMPARE(control.errors.size(), 1);
        QVERIFY(closed.errors.isEmpty());
        QVERIFY(closed.closes.isEmpty());
    }

    // Once a host has taken one guest it no longer listens: a second guest
    // is refused.
    void aSecondGuestIsRefused()
    {
        Pair pair;
        QVERIFY(pair.connected());
        Guest second(QStringLiteral("127.0.0.1"), pair.host.tcp.localPort);
        second.tcp.connectToHost();
        QTRY_COMPARE(second.errors.size(), 1);
        QCOMPARE(second.errors.at(0).at(0).value<qint16>(), qint16(QAbstractSocket::ConnectionRefusedError));
        QCOMPARE(pair.host.requests.size(), 1);
        QVERIFY(pair.guest.closes.isEmpty());
    }

    // A request the host does not accept is dropped: that guest sees its
    // connection closed.
    void aRequestNotAcceptedIsDropped()
    {
        const quint16 port = freePort();
        Host host(port, false);
        host.tcp.listen();
        Guest guest(QStringLiteral("127.0.0.1"), port);
        guest.tcp.connectToHost();
        QTRY_COMPARE(host.requests.size(), 1);
        QTRY_COMPARE(guest.closes.size(), 1);
        QCOMPARE(host.tcp.State(), int(TcpConnect::SocketListening));
    }

    // A connection that cannot be made comes back as Error with the
    // socket's number and description, from the event loop.
    void failedConnectionsComeAsErrors_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("number");
        QTest::newRow("refused") << "127.0.0.1" << int(QAbstractSocket::ConnectionRefusedError);
        QTest::newRow("no host name") << "" << int(QAbstractSocket::HostNotFoundError);
        QTest::newRow("not a host name") << "no..such..host" << int(QAbstractSocket::HostNotFoundError);
    }
    void failedConnectionsComeAsErrors()
    {
        QFETCH(QString, address);
        QFETCH(int, number);
        Guest guest(address, freePort());
        guest.tcp.connectToHost();
        QCOMPARE(guest.errors.size(), 0);
        QTRY_COMPARE(guest.errors.size(), 1);
        QCOMPARE(guest.errors.at(0).at(0).value<qint16>(), qint16(number));
        QVERIFY(!guest.errors.at(0).at(1).toString().isEmpty());
        QCOMPARE(guest.tcp.State(), int(TcpConnect::SocketClosed));
        QVERIFY(guest.connects.isEmpty() && guest.closes.isEmpty());
    }

    // Listening on a port that is taken fails at once, inside the call.
    void listeningOnATakenPortFailsAtOnce()
    {
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::Any, 0));
        TcpConnect tcp;
        tcp.localPort = taken.serverPort();
        QCOMPARE(failureOf([&] { tcp.listen(); }), qint32(QAbstractSocket::AddressInUseError));
        QCOMPARE(tcp.State(), int(TcpConnect::SocketClosed));
    }

    // A send with no working connection fails at once, inside the caller:
    // never opened, listening, connecting, closed by us, closed by the peer.
    void sendingWithoutAConnectionFailsAtOnce()
    {
        TcpConnect fresh;
        QCOMPARE(failureOf([&] { fresh.SendData("D:x\r"); }), qint32(TcpConnect::NotConnectedError));

        Pair pair;
        Host& host = pair.host;
        Guest& guest = pair.guest;
        QCOMPARE(failureOf([&] { host.tcp.SendData("D:x\r"); }), qint32(TcpConnect::NotConnectedError));
        QCOMPARE(failureOf([&] { guest.tcp.SendData("G:1\r"); }), qint32(TcpConnect::NotConnectedError));
        QVERIFY(pair.connected());

        guest.tcp.Close();
        QCOMPARE(failureOf([&] { guest.tcp.SendData("G:1\r"); }), qint32(TcpConnect::NotConnectedError));
        QTRY_COMPARE(host.closes.size(), 1);
        QCOMPARE(failureOf([&] { host.tcp.SendData("D:x\r"); }), qint32(TcpConnect::NotConnectedError));
    }
};

WORDROP_TEST_MAIN(TestTcpConnect)
#include "test_tcp_connect.moc"
