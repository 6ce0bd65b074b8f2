// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "free_port.h"
#include "players.h"
#include "categories/frm_new.h"
#include "game/frm_hangman.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"
#include "ui/list_box.h"
#include "ui/message_log.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

namespace {
QList<MessageLog*> chatWindows(frmHangman& main)
{
    return main.Window()->findChildren<MessageLog*>();
}

qsizetype failureBoxes(const BoxWatch& watch)
{
    return std::count_if(watch.boxes.begin(), watch.boxes.end(),
                         [](const BoxWatch::Box& box) { return box.title == u"Wordrop Error"; });
}
}

// What a peer can make the other side show or hold is bounded, and the
// player can always leave.
class TestHostilePeer : public QObject {
    Q_OBJECT
private slots:
    // A hundred thousand chat lines in one send make one chat window that
    // keeps the newest few hundred; the player closes it, plays on and quits.
    void aFloodOfChatIsOneWindowThePlayerCanClose()
    {
        GuestUnderTest side;
        QVERIFY(side.join());
        frmHangman& main = side.main();
        QByteArray flood;
        for (int n = 0; n < 100000; ++n)
            flood += "M:Player 1 : " + QByteArray::number(n) + '\r';
        QVERIFY(side.deliver(flood));
        QCOMPARE(chatWindows(main).size(), 1);
        MessageLog* log = chatWindows(main).at(0);
        QCOMPARE(log->lines().size(), MessageLog::MaxLines);
        QCOMPARE(log->lines().last(), QStringLiteral("Player 1 : 99999"));
        QTest::keyClick(log, Qt::Key_Escape);
        QVERIFY(!log->isVisible());

        QVERIFY(side.deliver("D:still playing\r"));
        QCOMPARE(main.textDisplay->Text(), QStringLiteral("still playing"));
        side.guest.app->options.MinWordLength = 4;
        main.mnuGameExit_Click();
        QCOMPARE(side.guest.app->forms.loadedCount(), 0);
        QCOMPARE(storedMinimumWordLength(), QStringLiteral("4"));
    }

    // A line that never ends, sent in many pieces, is one failure box, not a
    // box a piece; what comes after its end is applied again.
    void anEndlessLineInPiecesRaisesOneBox()
    {
        GuestUnderTest side;
        QVERIFY(side.join());
        side.host.send("D:");
        for (int piece = 0; piece < 40; ++piece)
            side.host.send(QByteArray(256 * 1024, 'x'));
        QVERIFY(side.deliver("\rD:after\r"));
        QCOMPARE(failureBoxes(side.watch), 1);
        QCOMPARE(side.watch.boxes.at(0).text,
                 QStringLiteral("Connection Error : Message longer than 65536 characters\rError Number : 5"));
        QCOMPARE(side.main().textDisplay->Text(), QStringLiteral("after"));
    }

    // A display line longer than any a host sends is shown cut to
    // MaxDisplayText characters, whatever the font size.
    void aDisplayLineIsShownCutToItsLimit()
    {
        GuestUnderTest side;
        QVERIFY(side.join());
        QVERIFY(side.deliver("F:500\rD:" + QByteArray(65000, 'W') + '\r'));
        QCOMPARE(side.main().textDisplay->Text(), QString(MaxDisplayText, u'W'));
        QCOMPARE(side.main().textDisplay->FontSize(), 500.0);
    }

    // While a connection's failure box is open, the failures that follow
    // are counted in it instead of raising boxes of their own.
    void failuresWhileTheBoxIsOpenAreCountedInIt()
    {
        GuestUnderTest side;
        QVERIFY(side.join());
        QString counted;
        side.watch.answer = [&](QMessageBox* box) {
            side.main().tcpConnect_Error(1, QStringLiteral("Remote host closed"));
            side.main().tcpConnect_Error(1, QStringLiteral("Remote host closed"));
            counted = box->text();
            box->button(QMessageBox::Ok)->click();
        };
        side.host.send("P:99999\r");
        QTRY_VERIFY(!counted.isEmpty());
        QCOMPARE(counted, QStringLiteral("Connection Error : Overflow\rError Number : 6\r\r"
                                         "2 more connection errors since."));
        QCOMPARE(failureBoxes(side.watch), 1);
    }

    // With a chat window and a failure box up, nothing blocks the main
    // window: its close box or Game > Exit ends the program through its
    // shutdown, the settings saved and the other side told by the
    // connection closing.
    void thePlayerCanQuitWhileThePeersBoxesAreUp_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Game > Exit") << false;
        QTest::newRow("the window's close box") << true;
    }
    void thePlayerCanQuitWhileThePeersBoxesAreUp()
    {
        QFETCH(bool, closeBox);
        GuestUnderTest side;
        QVERIFY(side.join());
        frmHangman& main = side.main();
        side.guest.app->options.MinWordLength = closeBox ? 6 : 7;
        QSignalSpy told(side.host.socket.data(), &QAbstractSocket::disconnected);
        bool blocked = true;
        side.watch.answer = [&](QMessageBox*) {
            blocked = QApplication::activeModalWidget() != nullptr;
            if (closeBox)
                main.Window()->close();
            else
                main.mnuGameExit->trigger();
        };
        side.host.send("M:Player 1 : stay\rP:99999\r");
        QTRY_COMPARE(side.guest.app->forms.loadedCount(), 0);
        QVERIFY(!blocked);
        QCOMPARE(storedMinimumWordLength(), QString::number(side.guest.app->options.MinWordLength));
        QTRY_COMPARE(told.size(), 1);
    }

    // The guest leaves just as the host starts to load its categories: the
    // "Connection Closed" box comes up inside the loading, and once it is
    // answered the game ends as always, the settings saved; the loading
    // stops and touches neither window again.
    void aGuestLeavingWhileTheHostLoadsEndsTheGame()
    {
        HostUnderTest side;
        side.folder.addFile(QStringLiteral("big.txt"),
                            GameFolder::category("Big", "100000", {}) + QByteArray(100000, 'x').replace("x", "word\r\n"));
        QVERIFY(side.connect());
        Wordrop& host = *side.host.app;
        host.options.MinWordLength = 9;
        QTcpSocket* guest = side.guest.socket;
        // The statistics are reset just before the loading starts.
        connect(guest, &QIODevice::readyRead, guest, [&] {
            if (side.guest.received.contains("L5"))
                guest->disconnectFromHost();
        });
        QSignalSpy ended(&host.forms, &FormSet::lastFormUnloaded);
        answerNextModal(nullptr, [&](QWidget*) {
            host.newGame().listCategory->SetSelected(0, true);
            host.newGame().cmdStart->click();
        });
        side.main().mnuGameNew_Click();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(host.forms.loadedCount(), 0);
        QCOMPARE(side.watch.boxes.size(), 1);
        QCOMPARE(side.watch.boxes.at(0).title, QStringLiteral("Connection Closed"));
        QVERIFY(host.game.PlayList().count(u'\r') < 100000);
        QCOMPARE(storedMinimumWordLength(), QStringLiteral("9"));
    }

    // A host that never reads while the guest echoes what it is sent: once
    // more than 1 MiB waits to be sent, the guest reports it once and ends
    // the game.
    void aPeerThatNeverReadsEndsTheGame()
    {
        GameFolder folder;
        const quint16 port = freePort();
        QTcpServer deaf;
        QVERIFY(deaf.listen(QHostAddress::LocalHost, port));
        GameCopy guest(folder, port);
        BoxWatch watch;
        joinGame(*guest.app, QStringLiteral("127.0.0.1"));
        QTRY_VERIFY(deaf.hasPendingConnections());
        QTcpSocket* host = deaf.nextPendingConnection();
        host->setReadBufferSize(1);  // and never reads
        QVERIFY(guest.app->multiplayer.IsClient);

        const QByteArray filler(1000, 'x');
        for (int n = 0; n < 16 * 1024 && guest.app->forms.loadedCount() > 0; ++n) {
            host->write("L2" + QByteArray::number(n) + ' ' + filler + '\r');
            if (n % 256 == 0)
                QTest::qWait(1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(guest.app->forms.loadedCount(), 0, 20000);
        QCOMPARE(failureBoxes(watch), 1);
        QCOMPARE(watch.boxes.at(0).text,
                 QStringLiteral("Connection Error : The other player has not taken what was sent (over 1048576 bytes "
                                "waiting)\rError Number : -2"));
    }
};

WORDROP_TEST_MAIN(TestHostilePeer)
#include "test_hostile_peer.moc"
