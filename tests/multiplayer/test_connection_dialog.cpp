// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "free_port.h"
#include "multiplayer/frm_multi.h"
#include "multiplayer/host_addresses.h"
#include "players.h"
#include "settings/options.h"
#include "game/frm_hangman.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "ui/zoom.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

namespace {
struct Flags {
    bool on, server, client, player1StartsNextWord;
    bool operator==(const Flags&) const = default;
};

Flags flagsOf(const Wordrop& game)
{
    const Multiplayer& mp = game.multiplayer;
    Turns next = game.turns;
    next.startWord();
    return {mp.MultiplayerOn, mp.IsServer, mp.IsClient, next.turn() == Player::One};
}

char* toString(const Flags& f)
{
    return qstrdup(QStringLiteral("on %1 server %2 client %3 player 1 starts %4")
                       .arg(f.on).arg(f.server).arg(f.client).arg(f.player1StartsNextWord)
                       .toLatin1());
}

// The main window of a game that joined or hosts, as both players see it:
// the status says which player it is, the player field what comes next.
void checkConnectedWindow(GameCopy& player, const QString& status, const QString& field)
{
    frmHangman& main = player.main();
    QCOMPARE(main.Caption(), QStringLiteral("Wordrop 3.0 - Multiplayer Mode"));
    QCOMPARE(main.StatusText(), status);
    QVERIFY(main.sbarPlayer->isVisible());
    QCOMPARE(main.sbarPlayer->Caption(), field);
    QCOMPARE(main.textDisplay->Text(), QStringLiteral("Waiting for Player 1 to start game ..."));
    QVERIFY(!main.mnuGameMulti->isEnabled());
    QVERIFY(!player.app->multi().IsLoaded());
    QVERIFY(player.app->multiplayer.link->isOpen());
}

// The places of the classic layout: the client area and the two buttons.
void checkDesignedPlaces(frmMulti& dialog, int clientHeight)
{
    QCOMPARE(dialog.Window()->size(), QSize(twipsToPixels(4575), twipsToPixels(clientHeight)));
    QCOMPARE(dialog.cmdStart->geometry(), Zoom::rect(840, 2640, 1215, 495));
    QCOMPARE(dialog.cmdCancel->geometry(), Zoom::rect(2280, 2640, 1215, 495));
}
}

class TestConnectionDialog : public QObject {
    Q_OBJECT
private slots:
    // The dialog opens with Host Game chosen, the host frame disabled and
    // "Wait"; Join Game enables the frame and reads "Join", and back.
    void choosingASideSwitchesTheFrameAndTheButton()
    {
        GameFolder folder;
        GameCopy player(folder, freePort());
        frmMulti& dialog = player.app->multi();
        dialog.Load();
        QCOMPARE(dialog.Caption(), QStringLiteral("Start Multiplayer Game"));
        checkDesignedPlaces(dialog, 3240);
        QVERIFY(dialog.optionServer->isChecked());
        QVERIFY(!dialog.optionClient->isChecked());
        QCOMPARE(dialog.frameClient->title(), QStringLiteral("Enter IP address or Host name"));
        QVERIFY(dialog.textHost->text().isEmpty());
        QCOMPARE(dialog.textHost->accessibleName(), dialog.frameClient->title());
        QVERIFY(dialog.textAddresses->isHidden());
        for (int round = 0; round < 2; ++round) {
            QVERIFY(!dialog.frameClient->isEnabled());
            QCOMPARE(dialog.cmdStart->text(), QStringLiteral("Wait"));
            dialog.optionClient->click();
            QVERIFY(!dialog.optionServer->isChecked());
            QVERIFY(dialog.frameClient->isEnabled());
            QCOMPARE(dialog.cmdStart->text(), QStringLiteral("Join"));
            checkDesignedPlaces(dialog, 3240);
            dialog.optionServer->click();
        }
        // Tab goes Host, Join, the host box, the start button, Cancel.
        QList<QWidget*> tabbed;
        for (QWidget* w = dialog.optionServer; tabbed.size() < 5; w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus)
                tabbed << w;
        }
        QCOMPARE(tabbed, (QList<QWidget*>{dialog.optionServer, dialog.optionClient, dialog.textHost,
                                           dialog.cmdStart, dialog.cmdCancel}));
    }

    // Either game can host and either can join, by address or by name. After
    // connecting, the host has IsServer and the guest IsClient, both have
    // MultiplayerOn, and the next word starts with Player 1 whatever was
    // played before; both windows say so.
    void connectingEitherWaySetsTheSideFlags_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("IPv4") << "127.0.0.1" << false;
        QTest::newRow("IPv6") << "::1" << false;
        QTest::newRow("name") << "localhost" << false;
        QTest::newRow("the other game hosts") << "127.0.0.1" << true;
    }
    void connectingEitherWaySetsTheSideFlags()
    {
        QFETCH(QString, address);
        QFETCH(bool, swapped);
        if (address == u"::1" && !hasIPv6Loopback())
            QSKIP("no IPv6 loopback on this machine");
        Players players;
        if (swapped)
            std::swap(players.host, players.guest);
        // A word each before connecting: Player 2 would start the next.
        players.host.app->turns.startWord();
        players.guest.app->turns.startWord();
        players.connect(address);

        QCOMPARE(flagsOf(*players.host.app), (Flags{true, true, false, true}));
        // The turns are the host's: the guest's own stay as its last word left them.
        QCOMPARE(flagsOf(*players.guest.app), (Flags{true, false, true, false}));
        checkConnectedWindow(players.host, QStringLiteral("You're Player 1"), QStringLiteral("Choose Game \u203a New to start"));
        checkConnectedWindow(players.guest, QStringLiteral("You're Player 2"), QStringLiteral("Player 1 starts the game"));
        QCOMPARE(players.host.main().GameState, StateIdle);
        QCOMPARE(players.guest.main().GameState, StateJoined);
        QVERIFY(!players.guest.main().mnuGameNew->isEnabled());
        QVERIFY(!players.guest.main().mnuViewOptions->isEnabled());
        QVERIFY(!players.guest.main().imgTimer->isEnabled());
    }

    // Choosing Join Game with the mouse puts the keyboard in the host box
    // with the offered address selected: typing replaces it. From the
    // keyboard the arrow keys move between the two sides as usual, and Tab
    // goes on to the box the same way.
    void joinGamePutsTheKeyboardOnTheOfferedAddress_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("mouse") << false;
        QTest::newRow("arrow key, then Tab") << true;
    }
    void joinGamePutsTheKeyboardOnTheOfferedAddress()
    {
        QFETCH(bool, byKey);
        GameFolder folder;
        GameCopy player(folder, freePort());
        Options::KeepLastHost(QStringLiteral("192.0.2.7"));
        frmMulti& dialog = player.app->multi();
        dialog.Load();
        dialog.Show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.Window()));
        QCOMPARE(QApplication::focusWidget(), dialog.optionServer);
        if (byKey) {
            QTest::keyClick(dialog.optionServer, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), dialog.optionClient);
            QTest::keyClick(dialog.optionClient, Qt::Key_Tab);
        } else {
            QTest::mouseClick(dialog.optionClient, Qt::LeftButton);
        }
        QVERIFY(dialog.optionClient->isChecked());
        QCOMPARE(QApplication::focusWidget(), dialog.textHost);
        QCOMPARE(dialog.textHost->selectedText(), QStringLiteral("192.0.2.7"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10.0.0.2"));
        QCOMPARE(dialog.textHost->text(), QStringLiteral("10.0.0.2"));
        dialog.Unload();
    }

    // Enter in the host box joins, once, as the Join button does.
    void enterInTheHostBoxJoins()
    {
        Players players;
        BoxWatch watch;
        hostGame(*players.host.app, [&players] {
            answerNextModal(nullptr, [&players](QWidget*) {
                frmMulti& dialog = players.guest.app->multi();
                dialog.optionClient->click();
                dialog.textHost->setText(QStringLiteral("127.0.0.1"));
                QTest::keyClick(dialog.textHost, Qt::Key_Return);
            });
            players.guest.main().mnuGameMulti_Click();
        });
        QVERIFY(players.guest.app->multiplayer.IsClient);
        QVERIFY(players.host.app->multiplayer.IsServer);
        QVERIFY(watch.boxes.isEmpty());
    }

    // While waiting the host shows this machine's addresses. Cancel, by its
    // button, by Escape or by the close box, closes the dialog and stops
    // listening: a game that then tries to join is refused. Nothing has changed.
    void cancelWhileWaitingStopsListening_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }
    void cancelWhileWaitingStopsListening()
    {
        QFETCH(int, how);
        GameFolder folder;
        const quint16 port = freePort();
        GameCopy player(folder, port);
        hostGame(*player.app, [&player, how, port] {
            frmMulti& dialog = player.app->multi();
            QCOMPARE(dialog.Caption(), QStringLiteral("Waiting for Other Player ..."));
            // The addresses take room added below the buttons; nothing moves.
            checkDesignedPlaces(dialog, 4695);
            QVERIFY(dialog.textAddresses->isVisible());
            QVERIFY(dialog.textAddresses->geometry().top() > dialog.cmdStart->geometry().bottom());
            QVERIFY(dialog.Window()->rect().contains(dialog.textAddresses->geometry()));
            QCOMPARE(dialog.textAddresses->Text(), reachableAtLines(systemInterfaces(), port).join(u'\n'));
            QVERIFY(!dialog.cmdStart->isEnabled());
            QVERIFY(!dialog.optionClient->isEnabled());
            QVERIFY(dialog.cmdCancel->isEnabled());
            if (how == 0)
                dialog.cmdCancel->click();
            else if (how == 1)
                QTest::keyClick(dialog.Window(), Qt::Key_Escape);
            else
                dialog.Window()->close();
        });
        QVERIFY(!player.app->multi().IsLoaded());
        QCOMPARE(flagsOf(*player.app), (Flags{false, false, false, true}));
        QCOMPARE(player.main().GameState, StateIdle);
        QCOMPARE(player.main().Caption(), QStringLiteral("Wordrop 3.0"));
        QVERIFY(player.main().mnuGameMulti->isEnabled());

        QTcpSocket late;
        late.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!late.waitForConnected(5000));
        QCOMPARE(late.error(), QAbstractSocket::ConnectionRefusedError);
    }

    // A successful join keeps the address as typed, and the next dialog
    // offers it; a failed one leaves the kept address alone.
    void theHostBoxOffersTheLastAddressJoined()
    {
        Players players;
        players.connect(QStringLiteral("localhost"));
        const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Wordrop 3.0"));
        QCOMPARE(store.value(QStringLiteral("Multiplayer/Last Host")).toString(), QStringLiteral("localhost"));

        GameCopy later(players.folder, freePort());
        BoxWatch watch;
        joinGame(*later.app, QStringLiteral("127.0.0.1"));
        QCOMPARE(watch.boxes.size(), 1);
        later.app->multi().Load();
        QCOMPARE(later.app->multi().textHost->text(), QStringLiteral("localhost"));
    }

    // A connection that cannot be made shows the "Connection Error" box with
    // the socket's number and description, and the dialog closes; the game
    // is as before and can try again. A failed join names what it tried and
    // what the players can do; a socket's number comes with the toolkit's
    // description of it, so that a refusal (number 0) never reads as no error.
    void aFailedConnectionIsReportedAndClosesTheDialog_data()
    {
        QTest::addColumn<bool>("join");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("number");
        QTest::newRow("refused") << true << "127.0.0.1" << "0 (Connection refused)";
        QTest::newRow("host not found") << true << "" << "2 (Host not found)";
        QTest::newRow("port taken") << false << "" << QString::number(QAbstractSocket::AddressInUseError);
    }
    void aFailedConnectionIsReportedAndClosesTheDialog()
    {
        QFETCH(bool, join);
        QFETCH(QString, address);
        QFETCH(QString, number);
        GameFolder folder;
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::Any, 0));
        const quint16 port = join ? freePort() : taken.serverPort();
        GameCopy player(folder, port);
        BoxWatch watch;
        if (join)
            joinGame(*player.app, address);
        else
            hostGame(*player.app, [] {});
        QCOMPARE(watch.boxes.size(), 1);
        const BoxWatch::Box& box = watch.boxes.at(0);
        QCOMPARE(box.title, QStringLiteral("Wordrop Error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("Connection Error : ")), qPrintable(box.text));
        QVERIFY2(box.text.endsWith(QStringLiteral("\rError Number : ") + number), qPrintable(box.text));
        const QStringList hint{QStringLiteral("Could not reach \"%1\" on TCP port %2.").arg(address).arg(port),
                               QStringLiteral("press \"Wait\" first"),
                               QStringLiteral("allow TCP port %1 through their firewall").arg(port)};
        for (const QString& part : hint)
            QVERIFY2(box.text.contains(part) == join, qPrintable(box.text));
        QVERIFY(!player.app->multi().IsLoaded());
        QCOMPARE(flagsOf(*player.app), (Flags{false, false, false, true}));
        QCOMPARE(player.main().GameState, StateIdle);
        QCOMPARE(player.main().Caption(), QStringLiteral("Wordrop 3.0"));

        // A later attempt starts from a fresh dialog.
        player.app->multi().Load();
        QVERIFY(player.app->multi().optionServer->isChecked());
        QCOMPARE(player.app->multi().Caption(), QStringLiteral("Start Multiplayer Game"));
    }
};

WORDROP_TEST_MAIN(TestConnectionDialog)
#include "test_connection_dialog.moc"
