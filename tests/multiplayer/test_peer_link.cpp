// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/failure.h"
#include "free_port.h"
#include "multiplayer/peer_link.h"
#include "tests/support/test_main.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

namespace {
// A link joined to a plain socket that plays the other player byte by byte.
struct LinkToRawPeer {
    PeerLink link;
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    QList<QList<WireLine>> arrivals;
    QList<bool> lineDropped;

    bool connect()
    {
        server.listen(QHostAddress::LocalHost, freePort());
        link.tcpConnect.remoteHost = QStringLiteral("127.0.0.1");
        link.tcpConnect.remotePort = server.serverPort();
        link.tcpConnect.connectToHost();
        if (!server.waitForNewConnection(5000))
            return false;
        peer = server.nextPendingConnection();
        QObject::connect(&link, &PeerLink::messagesArrived, &link,
                         [this](const QList<WireLine>& messages, bool dropped) {
                             arrivals << messages;
                             lineDropped << dropped;
                         });
        return QTest::qWaitFor([this] { return link.tcpConnect.State() == TcpConnect::SocketConnected; });
    }
    void send(const QByteArray& bytes)
    {
        peer->write(bytes);
        peer->flush();
    }
    QStringList payloads() const
    {
        QStringList all;
        for (const QList<WireLine>& arrival : arrivals) {
            for (const WireLine& message : arrival)
                all << message.payload;
        }
        return all;
    }
};
}

class TestPeerLink : public QObject {
    Q_OBJECT
private slots:
    // What the peer sends comes out as typed messages, whole lines only: a
    // line cut by TCP waits for its end, and an unknown key is kept as such
    // for the receiver to skip.
    void linesComeOutAsTypedMessages()
    {
        LinkToRawPeer t;
        QVERIFY(t.connect());
        t.send("D:C*T\rL12 characters left\rzz?\rL2");
        QTRY_COMPARE(t.arrivals.size(), 1);
        const QList<WireLine>& first = t.arrivals.at(0);
        QCOMPARE(first.size(), 3);
        QCOMPARE(first.at(0).key, WireKey::Display);
        QCOMPARE(first.at(0).payload, QStringLiteral("C*T"));
        QCOMPARE(first.at(1).key, WireKey::CharsLeft);
        QCOMPARE(first.at(2).key, WireKey::Unknown);
        t.send("6 tries left\r");
        QTRY_COMPARE(t.arrivals.size(), 2);
        QCOMPARE(t.arrivals.at(1).at(0).key, WireKey::TriesLeft);
        QCOMPARE(t.arrivals.at(1).at(0).payload, QStringLiteral("6 tries left"));
        QCOMPARE(t.lineDropped, (QList<bool>{false, false}));
    }

    // While an arrival is being applied (here its handler waits, as a
    // message box would) the link reads nothing: a peer that sends tens of
    // megabytes meanwhile is held back by TCP, and the wire bytes the link
    // holds stay under its bound. Once the handler returns, every line
    // comes, in the order it was sent.
    void aFloodBehindABusyHandlerIsHeldBackByTcp()
    {
        LinkToRawPeer t;
        QVERIFY(t.connect());
        const int lineCount = 32 * 1024;
        const QByteArray filler(1000, 'x');
        qsizetype mostHeld = 0;
        qint64 leastWaiting = std::numeric_limits<qint64>::max();
        bool waited = false;
        QObject::connect(&t.link, &PeerLink::messagesArrived, &t.link, [&] {
            if (waited)
                return;
            waited = true;
            for (int n = 0; n < lineCount; ++n)
                t.peer->write("L3" + QByteArray::number(n) + ' ' + filler + '\r');
            for (int i = 0; i < 20; ++i) {
                QTest::qWait(25);
                mostHeld = std::max(mostHeld, t.link.bytesHeld());
                leastWaiting = std::min(leastWaiting, t.peer->bytesToWrite());
            }
        });
        t.send("M:wait\r");
        QTRY_VERIFY(waited);
        QVERIFY2(mostHeld <= PeerLink::MaxHeld, qPrintable(QString::number(mostHeld)));
        QVERIFY(leastWaiting > 0);  // the peer could not get rid of it all

        QTRY_VERIFY_WITH_TIMEOUT(t.payloads().size() == lineCount + 1, 30000);
        const QStringList payloads = t.payloads();
        for (int n = 0; n < lineCount; ++n)
            QVERIFY(payloads.at(n + 1).startsWith(QString::number(n) + u' '));
        QCOMPARE(t.link.bytesHeld(), 0);
    }

    // A line that never ends is dropped past its limit and said so once;
    // what follows its end is read as lines again.
    void anEndlessLineIsDropped()
    {
        LinkToRawPeer t;
        QVERIFY(t.connect());
        t.send("D:" + QByteArray(MaxLineRest + 10, 'a'));
        QTRY_VERIFY(t.lineDropped.contains(true));
        t.send("\rD:after\r");
        QTRY_VERIFY(t.payloads().contains(QStringLiteral("after")));
        QCOMPARE(t.lineDropped.count(true), 1);
    }

    // After a failure the link is closed and a send fails; once this side
    // hangs up, sends are dropped without a word, and the peer sees the close.
    void closingAndHangingUp()
    {
        LinkToRawPeer t;
        QVERIFY(t.connect());
        t.link.close();
        QVERIFY(!t.link.isOpen());
        QVERIFY_THROWS_EXCEPTION(Failure, t.link.send(WireKey::Display, u"x"));

        LinkToRawPeer u;
        QVERIFY(u.connect());
        QSignalSpy peerClosed(u.peer, &QTcpSocket::disconnected);
        u.link.hangUp();
        u.link.send(WireKey::Display, u"x");
        QTRY_COMPARE(peerClosed.size(), 1);
        QCOMPARE(u.peer->readAll(), QByteArray());
    }

    // When the peer closes, the link hangs up at once: the close is told
    // once, and whatever this side sends after it is dropped without a
    // failure, since there is no one left to reach.
    void whenThePeerClosesTheLinkHangsUp()
    {
        LinkToRawPeer t;
        QVERIFY(t.connect());
        QSignalSpy closed(&t.link, &PeerLink::closed);
        t.peer->disconnectFromHost();
        QVERIFY(closed.wait());
        QVERIFY(!t.link.isOpen());
        t.link.send(WireKey::Sound, u"0'");
        QTest::qWait(50);
        QCOMPARE(closed.size(), 1);
    }
};

WORDROP_TEST_MAIN(TestPeerLink)
#include "test_peer_link.moc"
