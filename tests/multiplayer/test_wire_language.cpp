// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "free_port.h"
#include "players.h"
#include "game/frm_hangman.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"

#include <QCoreApplication>
#include <QInputDialog>

#include "tests/support/modal.h"

// Run in German: each side shows the texts it knows in its own language,
// while the wire speaks English only.
class TestWireLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QCoreApplication::translate("RoundTexts", "Player 1") != QStringLiteral("Spieler 1"))
            QFAIL("run with LANGUAGE=de and the German catalogue built");
    }

    // A German host shows its status, counters, scores and waiting text in
    // German and sends them in English.
    void aHostShowsItsLanguageAndSendsEnglish()
    {
        HostUnderTest side;
        QVERIFY(side.connect());
        frmHangman& m = side.main();
        QCOMPARE(m.textDisplay->toPlainText(), QStringLiteral("Warten, bis Spieler 1 das Spiel startet..."));
        QCOMPARE(m.sbarText->text(), QStringLiteral("Du bist Spieler 1"));
        side.host.playList({u"CAT"});
        m.StartWord();
        QTRY_VERIFY(side.guest.lines().contains("B:Player 1"));
        QCOMPARE(m.sbarText->text(), QStringLiteral("Spieler 1"));
        QCOMPARE(m.labelTryLeft->text(), QStringLiteral("Noch 6 Versuche"));
        for (const QChar letter : QStringLiteral("CAT"))
            m.Form_KeyPress(letter.unicode());
        QTRY_COMPARE(m.labelCorrect->text(), QStringLiteral("Spieler 1: 1"));

        answerNextModal(nullptr, [](QWidget* modal) {
            if (auto* box = qobject_cast<QInputDialog*>(modal)) {
                box->setTextValue(QStringLiteral("viel Erfolg"));
                box->accept();
            }
        });
        m.mnuGameSend_Click();
        QTRY_VERIFY(side.guest.lines().contains(QByteArray("M:Player 1 : viel Erfolg")));
        const QList<QByteArray> sent = side.guest.lines();
        for (const QByteArray& line : {QByteArray("D:Waiting for Player 1 to start game ..."), QByteArray("L26 tries left"),
                                       QByteArray("L4Player 1 : 1"), QByteArray("L5Player 2 : 0")})
            QVERIFY2(sent.contains(line), line.constData());
        for (const QByteArray& line : sent)
            QVERIFY2(!line.contains("Spieler") && !line.contains("Versuche"), line.constData());
    }

    // A German guest shows the English texts it knows in German, and
    // anything else (a word, a chat message) as it came.
    void aGuestShowsWhatItKnowsInItsLanguage_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("turn") << QByteArray("B:Player 2") << "Spieler 2";
        QTest::newRow("waiting") << QByteArray("D:Waiting for Player 1 to start game ...")
                                 << "Warten, bis Spieler 1 das Spiel startet...";
        QTest::newRow("word") << QByteArray("D:H*RS*") << "H*RS*";
        QTest::newRow("counter") << QByteArray("L15 characters left") << "Noch 5 Buchstaben";
        QTest::newRow("score") << QByteArray("L4Player 1 : 3") << "Spieler 1: 3";
        QTest::newRow("unknown status") << QByteArray("B:Player 3") << "Player 3";
        QTest::newRow("near a known text") << QByteArray("L25 tries left!") << "5 tries left!";
        QTest::newRow("clock off") << QByteArray("T:Off") << "Aus";
    }
    void aGuestShowsWhatItKnowsInItsLanguage()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        GuestUnderTest side;
        QVERIFY(side.join());
        QVERIFY(side.deliver(line + '\r'));
        frmHangman& m = side.main();
        const QString key = QString::fromLatin1(line.left(2));
        const QString onScreen = key == u"B:" ? m.sbarText->text()
                                 : key == u"D:" ? m.textDisplay->toPlainText()
                                 : key == u"L1" ? m.labelCharLeft->text()
                                 : key == u"L2" ? m.labelTryLeft->text()
                                 : key == u"L4" ? m.labelCorrect->text()
                                                : m.labelTime->text();
        QCOMPARE(onScreen, shown);
    }

    // Chat arrives with its prefix in the guest's language, the message as
    // typed; the guest's own message leaves in English.
    void chatCarriesEnglishPrefixesOnly()
    {
        GuestUnderTest side;
        QVERIFY(side.join());
        QVERIFY(side.deliver("M:Player 1 : viel Erfolg\r", true));
        bool shown = false;
        for (const BoxWatch::Box& box : side.watch.boxes)
            shown = shown || box.text == QStringLiteral("Spieler 1: viel Erfolg");
        QVERIFY(shown);
        chat(side.guest, QStringLiteral("danke"));
        QTRY_VERIFY(side.host.lines().contains("M:Player 2 : danke"));
    }

    // A refused join, on a loopback port nobody listens on, gives the
    // number with the toolkit's own German description of it.
    void aRefusedJoinIsDescribedInGerman()
    {
        GameFolder folder;
        GameCopy player(folder, freePort());
        BoxWatch watch;
        joinGame(*player.app, QStringLiteral("127.0.0.1"));
        QCOMPARE(watch.boxes.size(), 1);
        const QString text = watch.boxes.at(0).text;
        QVERIFY2(text.startsWith(QStringLiteral("Verbindungsfehler: Verbindung verweigert\r")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("\rFehlernummer: 0 (Verbindung verweigert)")), qPrintable(text));
    }
};

WORDROP_TEST_MAIN(TestWireLanguage)
#include "test_wire_language.moc"
