// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "free_port.h"
#include "multiplayer/frm_multi.h"
#include "players.h"
#include "game/frm_hangman.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"
#include "ui/message_log.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>

namespace {
QString enabledLetters(frmHangman& main)
{
    QString flags;
    for (const LetterButton* letter : main.cmdLetter)
        flags += letter->isEnabled() ? u'1' : u'0';
    return flags;
}

// Counts the font changes a widget goes through.
struct FontChanges : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::FontChange;
        return false;
    }
};

int stageShown(frmHangman& main)
{
    int shown = -1;
    for (int i = 0; i < 8; ++i) {
        if (main.imgHang[i]->isVisibleTo(main.Window()))
            shown = shown == -1 ? i : -2;
    }
    return shown;
}
}

class TestArrivals : public QObject {
    Q_OBJECT
private slots:
    // A guest applies what the host sends, line by line and in order, also
    // several lines in one arrival.
    void aGuestShowsWhatTheHostSends()
    {
        GuestUnderTest side;
        QVERIFY(side.join());
        frmHangman& main = side.main();
        side.guest.app->options.SoundOn = true;
        QSignalSpy sounds(&side.guest.app->sound, &Sound::Requested);

        QVERIFY(side.deliver("D:CA*\rL15 characters left\rL26 tries left\r"));
        QCOMPARE(main.textDisplay->Text(), QStringLiteral("CA*"));
        QCOMPARE(main.labelCharLeft->Caption(), QStringLiteral("5 characters left"));
        QCOMPARE(main.labelTryLeft->Caption(), QStringLiteral("6 tries left"));

        QVERIFY(side.deliver("P:3'\rS:7'\rT:57\rB:Player 2\rF:24\rL31 words attempted\r"
                             "L4Player 1 : 2\rL5Player 2 : -1\rL:10000000000000000000000001\r"));
        QCOMPARE(stageShown(main), 3);
        QCOMPARE(sounds.size(), 1);
        QVERIFY(sounds.at(0).at(0).toString().endsWith(QStringLiteral("/wrong.wav")));
        QCOMPARE(main.labelTime->Caption(), QStringLiteral("57"));
        QCOMPARE(main.StatusText(), QStringLiteral("Player 2"));
        QCOMPARE(main.textDisplay->FontSize(), 24.0);
        QCOMPARE(main.labelCorrect->Caption(), QStringLiteral("Player 1 : 2"));
        QCOMPARE(main.labelPercent->Caption(), QStringLiteral("Player 2 : -1"));
        QCOMPARE(enabledLetters(main), QStringLiteral("10000000000000000000000001"));

        // An empty picture payload is stage 0; letter flags past 26 are unused.
        QVERIFY(side.deliver("P:\rL:01111111111111111111111111000\r"));
        QCOMPARE(stageShown(main), 0);
        QCOMPARE(enabledLetters(main), QStringLiteral("01111111111111111111111111"));
        QVERIFY(side.watch.boxes.isEmpty());
        QVERIFY(side.guest.app->multiplayer.link->isOpen());
    }

    // The guest sends tries left and Player 2's score straight back when
    // they change; nothing else.
    void aGuestEchoesTriesLeftAndPlayerTwosScore()
    {
        GuestUnderTest side;
        QVERIFY(side.join());
        side.host.received.clear();
        QVERIFY(side.deliver("L26 tries left\rL5Player 2 : 1\rD:AB\rG:3\r"));
        QTRY_COMPARE(side.host.lines(), (QList<QByteArray>{"L26 tries left", "L5Player 2 : 1"}));
    }

    // Lines meant for the other side are skipped: a guest skips "G:", a host
    // skips everything that mirrors a window.
    void linesForTheOtherSideAreSkipped()
    {
        HostUnderTest side;
        QVERIFY(side.connect());
        frmHangman& main = side.main();
        const QList<Label*> labels = {main.labelTime,    main.labelCharLeft, main.labelTryLeft, main.labelAttemptCount,
                                      main.labelCorrect, main.labelPercent};
        QStringList captions;
        for (Label* label : labels)
            captions << label->Caption();
        const QString display = main.textDisplay->Text();
        const QString letters = enabledLetters(main);
        const int stage = stageShown(main);
        QSignalSpy sounds(&side.host.app->sound, &Sound::Requested);
        QVERIFY(side.deliver("D:x\rB:y\rL:11111111111111111111111111\rL1a\rL2b\rL3c\rL4d\rL5e\rF:99\rP:3'\rS:7'\r"
                             "T:5\r"));
        QCOMPARE(main.textDisplay->Text(), display);
        QCOMPARE(main.StatusText(), QStringLiteral("You're Player 1"));
        QCOMPARE(enabledLetters(main), letters);
        QCOMPARE(stageShown(main), stage);
        QCOMPARE(main.textDisplay->FontSize(), 16.0);
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(labels[i]->Caption(), captions[i]);
        QVERIFY(sounds.isEmpty());
        QCOMPARE(side.watch.boxes.size(), 1);  // the marker alone
    }

    // Whatever a misbehaving host sends, the guest either applies it as
    // specified or reports "Connection Error" and carries on: the rest of
    // that arrival is dropped, and the connection stays.
    void garbageAndHostileLinesGiveTheirOutcome_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("box");  // the box's text, or empty for none
        QTest::addColumn<QString>("display");
        QTest::addColumn<double>("font");
        QTest::addColumn<QString>("letters");
        const QString waiting = QStringLiteral("Waiting for Player 1 to start game ...");
        const QString none(26, u'0');
        const QString invalid = QStringLiteral("Connection Error : Invalid procedure call or argument\rError Number : 5");
        const QString overflow = QStringLiteral("Connection Error : Overflow\rError Number : 6");
        QTest::newRow("unknown key") << QByteArray("Q:hello\r") << "" << waiting << 16.0 << none;
        QTest::newRow("lower-case key") << QByteArray("d:hello\r") << "" << waiting << 16.0 << none;
        QTest::newRow("one character") << QByteArray("X\r") << "" << waiting << 16.0 << none;
        QTest::newRow("empty lines") << QByteArray("\r\r\r") << "" << waiting << 16.0 << none;
        QTest::newRow("a line feed starts no line") << QByteArray("D:A\r\nD:B\r") << "" << "A" << 16.0 << none;
        QTest::newRow("markup shows as text") << QByteArray("D:<b>x</b>\r") << "" << "<b>x</b>" << 16.0 << none;
        QTest::newRow("G: at a guest") << QByteArray("G:99999\r") << "" << waiting << 16.0 << none;
        QTest::newRow("L: of 25 digits") << QByteArray("L:1111111111111111111111111\rD:dropped\r") << invalid
                                         << waiting << 16.0 << QString(25, u'1') + u'0';
        QTest::newRow("L: with a letter") << QByteArray("L:11x11111111111111111111111\r") << invalid << waiting
                                          << 16.0 << QStringLiteral("11") + QString(24, u'0');
        QTest::newRow("L:, 26 digits and more") << QByteArray("L:11111111111111111111111111000\r") << "" << waiting
                                               << 16.0 << QString(26, u'1');
        QTest::newRow("F:1e30 reads 1") << QByteArray("F:1e30\r") << "" << waiting << 1.0 << none;
        QTest::newRow("F:0") << QByteArray("F:0\rD:dropped\r") << invalid << waiting << 16.0 << none;
        QTest::newRow("F: beyond a double") << QByteArray("F:" + QByteArray(400, '9') + '\r') << invalid << waiting
                                            << 16.0 << none;
        QTest::newRow("P: out of range") << QByteArray("D:kept\rP:40000'\rD:dropped\r") << overflow << "kept"
                                         << 16.0 << none;
        QTest::newRow("S: of 25 digits") << QByteArray("S:1234567890123456789012345'\r") << overflow << waiting
                                         << 16.0 << none;
        QTest::newRow("rest past 64 KiB") << QByteArray("D:" + QByteArray(70000, 'x'))
                                          << "Connection Error : Message longer than 65536 characters\r"
                                             "Error Number : 5"
                                          << waiting << 16.0 << none;
    }
    void garbageAndHostileLinesGiveTheirOutcome()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, box);
        QFETCH(QString, display);
        QFETCH(double, font);
        QFETCH(QString, letters);
        GuestUnderTest side;
        QVERIFY(side.join());
        frmHangman& main = side.main();
        QVERIFY(side.deliver(bytes, !box.isEmpty()));
        QCOMPARE(main.textDisplay->Text(), display);
        QCOMPARE(main.textDisplay->FontSize(), font);
        QCOMPARE(enabledLetters(main), letters);
        QCOMPARE(side.watch.boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(side.watch.boxes.at(0).title, QStringLiteral("Wordrop Error"));
            QCOMPARE(side.watch.boxes.at(0).text, box);
        }
        // The connection stays, and the next line is applied.
        QVERIFY(side.guest.app->multiplayer.link->isOpen());
        QVERIFY(side.deliver("D:next\r"));
        QCOMPARE(main.textDisplay->Text(), QStringLiteral("next"));
    }

    // The host applies a guest's guess only on Player 2's turn, exactly as
    // its own key press: a letter already used is ignored before the engine
    // could count it again, and a bad index is reported without moving the turn.
    void theHostTakesGuessesOnlyOnPlayerTwosTurn()
    {
        HostUnderTest side;
        QVERIFY(side.connect());
        frmHangman& main = side.main();
        const Game& game = side.host.app->game;

        side.host.playList({u"CAT"});
        main.StartWord();
        const QString hidden = QStringLiteral("CAT").remove(game.GetHintLetter());
        const auto guess = [](QChar letter) { return "G:" + QByteArray::number(letter.unicode() - u'A') + '\r'; };

        QVERIFY(side.deliver(guess(u'Z')));
        QVERIFY(main.cmdLetter[25]->isEnabled());
        QCOMPARE(game.GetWrongGuesses(), qint16(0));

        main.cmdLetter_Click(24);  // Player 1 misses Y
        QCOMPARE(main.StatusText(), QStringLiteral("Player 2"));
        QVERIFY(side.deliver(guess(u'Y') + "G:56\r"));  // Y again, and y
        QCOMPARE(game.GetWrongGuesses(), qint16(1));
        QCOMPARE(main.StatusText(), QStringLiteral("Player 2"));
        QCOMPARE(side.host.app->turns.turn(), Player::Two);

        QVERIFY(side.deliver("G:99999\r", true));
        const BoxWatch::Box& report = side.watch.boxes.at(side.watch.boxes.size() - 2);  // before the marker's
        QCOMPARE(report.text, QStringLiteral("Connection Error : Overflow\rError Number : 6"));
        QCOMPARE(side.host.app->turns.turn(), Player::Two);

        QVERIFY(side.deliver(guess(hidden[0])));  // right: Player 2 keeps the turn
        QVERIFY(!main.cmdLetter[hidden[0].unicode() - u'A']->isEnabled());
        QCOMPARE(main.StatusText(), QStringLiteral("Player 2"));
        main.cmdLetter_Click(23);  // not Player 1's turn: nothing
        QVERIFY(main.cmdLetter[23]->isEnabled());
        QVERIFY(side.deliver(guess(u'X')));  // wrong: the turn passes
        QCOMPARE(main.StatusText(), QStringLiteral("Player 1"));
        QCOMPARE(side.host.app->turns.turn(), Player::One);
        QCOMPARE(game.GetWrongGuesses(), qint16(2));
    }

    // A chat line is shown as sent, markup and all, in a box of its own.
    void aChatLineShowsAsPlainText()
    {
        GuestUnderTest side;
        QVERIFY(side.join());
        QVERIFY(side.deliver("M:Player 1 : <b>hello</b> & caf\xe9\r"));
        QCOMPARE(side.watch.boxes.size(), 1);
        const BoxWatch::Box& box = side.watch.boxes.at(0);
        QCOMPARE(box.title, QStringLiteral("Incoming Message"));
        QCOMPARE(box.text, QString::fromUtf8("Player 1 : <b>hello</b> & café"));
        QVERIFY(box.plainText);
    }

    // Each font size lays the display out again, so an arrival shows only
    // its last one: the display changes its font once. A failure shows the
    // last one before it; the sizes after it are dropped with the rest.
    void onlyTheLastFontSizeOfAnArrivalIsApplied_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("font");
        QTest::addColumn<int>("changes");
        QTest::addColumn<bool>("box");
        QTest::newRow("three sizes") << QByteArray("F:24\rF:30\rF:12\r") << 12.0 << 1 << false;
        QTest::newRow("sizes among other lines") << QByteArray("F:24\rD:C*T\rF:30\rL14 characters left\r") << 30.0
                                                 << 1 << false;
        QTest::newRow("a failure after two sizes") << QByteArray("F:24\rF:30\rL:x\rF:40\r") << 30.0 << 1 << true;
        QTest::newRow("a size that fails") << QByteArray("F:24\rF:0\r") << 24.0 << 1 << true;
    }
    void onlyTheLastFontSizeOfAnArrivalIsApplied()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, font);
        QFETCH(int, changes);
        QFETCH(bool, box);
        GuestUnderTest side;
        QVERIFY(side.join());
        FontChanges seen;
        side.main().textDisplay->installEventFilter(&seen);
        QVERIFY(side.deliver(bytes, box));
        QCOMPARE(side.main().textDisplay->FontSize(), font);
        QCOMPARE(seen.count, changes);
        QCOMPARE(side.watch.boxes.size(), box ? 1 : 0);
    }

    // TCP may cut a line anywhere: the part that came first waits for the rest.
    void aLineSplitAcrossTwoSendsIsAppliedWhole()
    {
        GuestUnderTest side;
        QVERIFY(side.join());
        frmHangman& main = side.main();
        side.host.send("L1one\rD:A");
        QTRY_COMPARE(main.labelCharLeft->Caption(), QStringLiteral("one"));
        QCOMPARE(main.textDisplay->Text(), QStringLiteral("Waiting for Player 1 to start game ..."));
        side.host.send("B");
        QVERIFY(side.deliver("C\r"));
        QCOMPARE(main.textDisplay->Text(), QStringLiteral("ABC"));
        QVERIFY(side.watch.boxes.isEmpty());
    }

    // A chat window holds nothing up: what comes after a chat line is
    // applied while the window is open, and the next chat lines are added to
    // the same window, newest last.
    void aChatWindowHoldsNothingUp()
    {
        GuestUnderTest side;
        QVERIFY(side.join());
        frmHangman& main = side.main();
        QVERIFY(side.deliver("M:Player 1 : hi\rD:first\r"));
        QCOMPARE(main.textDisplay->Text(), QStringLiteral("first"));
        QVERIFY(side.deliver("M:Player 1 : again\rD:second\r"));
        QCOMPARE(main.textDisplay->Text(), QStringLiteral("second"));
        const QList<MessageLog*> logs = main.Window()->findChildren<MessageLog*>();
        QCOMPARE(logs.size(), 1);
        QVERIFY(logs.at(0)->isVisible());
        QCOMPARE(logs.at(0)->lines(), (QStringList{"Player 1 : hi", "Player 1 : again"}));
    }

    // A failure box holds what arrives after it until it is closed; then it
    // is applied, in order.
    void arrivalsWaitForAFailureBoxInOrder()
    {
        GuestUnderTest side;
        QVERIFY(side.join());
        frmHangman& main = side.main();
        QSignalSpy arrivals(&side.guest.app->multiplayer.link->tcpConnect, &TcpConnect::DataArrival);
        QStringList texts;
        connect(main.textDisplay, &TextBox::Change, this, [&] { texts << main.textDisplay->Text(); });

        QStringList whileOpen;
        side.watch.answer = [&](QMessageBox* box) {
            const int before = arrivals.size();
            side.host.send("D:second\rD:third\r");
            QVERIFY(QTest::qWaitFor([&] { return arrivals.size() > before; }));
            whileOpen = texts;
            box->button(QMessageBox::Ok)->click();
        };
        QVERIFY(side.deliver("D:first\rP:99999\r", true));
        QCOMPARE(whileOpen, QStringList{"first"});
        QTRY_COMPARE(texts, (QStringList{"first", "second", "third"}));
    }
};

WORDROP_TEST_MAIN(TestArrivals)
#include "test_arrivals.moc"
