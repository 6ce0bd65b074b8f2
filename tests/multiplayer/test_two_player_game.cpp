// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "multiplayer/frm_multi.h"
#include "players.h"
#include "game/frm_about.h"
#include "game/frm_hangman.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"
#include "ui/message_log.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

#include <cmath>
#include <QTimer>

namespace {
// Two games connected, the host with a play list and a first word started.
struct Game2 : Players {
    BoxWatch watch;

    bool start(std::initializer_list<QStringView> words)
    {
        connect();
        if (!host.app->multiplayer.IsServer || !guest.app->multiplayer.IsClient)
            return false;
        host.playList(words);
        host.main().StartWord();
        return QTest::qWaitFor([this] { return guest.main().StatusText() == host.main().StatusText(); });
    }

    frmHangman& hostMain() { return host.main(); }
    frmHangman& guestMain() { return guest.main(); }
    QString word() const { return host.app->game.GetWord(); }
    QString hidden() const
    {
        QString letters;
        const QString masked = host.app->game.GetMaskedWord();
        for (qsizetype i = 0; i < masked.size(); ++i) {
            if (masked[i] == u'*' && !letters.contains(word()[i]))
                letters += word()[i];
        }
        return letters;
    }
    // A letter that is not in the word and not used yet.
    QChar miss()
    {
        for (char16_t c = u'Z'; c >= u'A'; --c) {
            if (!word().contains(QChar(c)) && host.main().cmdLetter[c - u'A']->isEnabled())
                return QChar(c);
        }
        return QChar();
    }
    // The guest chooses `letter`, and the host's answer has come back.
    bool guestGuesses(QChar letter)
    {
        guest.main().cmdLetter_Click(qint16(letterIndex(letter)));
        return QTest::qWaitFor([&] { return !guest.main().cmdLetter[letterIndex(letter)]->isEnabled(); });
    }
};
}

class TestTwoPlayerGame : public QObject {
    Q_OBJECT
private slots:
    // One word, message by message, as the host sends it: the start of the
    // word, a miss by Player 1, a hit by Player 2, and the hit that ends it.
    void oneWordIsSentInTheOrderItIsPlayed()
    {
        HostUnderTest side;
        QVERIFY(side.connect());
        frmHangman& main = side.main();
        side.host.playList({u"CAT"});
        side.takeSent();
        main.StartWord();
        const QChar hint = side.host.app->game.GetHintLetter().at(0);
        const QString rest = QStringLiteral("CAT").remove(hint);
        const auto masked = [&](const QString& shown) {
            QString m = QStringLiteral("CAT");
            for (QChar& c : m) {
                if (!shown.contains(c))
                    c = u'*';
            }
            return m.toLatin1();
        };
        const auto letters = [](const QString& used) {
            QByteArray flags(26, '1');
            for (QChar c : used)
                flags[letterIndex(c)] = '0';
            return "L:" + flags;
        };

        QList<QByteArray> expected = {"T:Off", "L:" + QByteArray(26, '1'), "P:0'", "F:36", "D:" + masked(hint),
                                      "L12 characters left", "L26 tries left", letters(hint), "B:Player 1"};
        QTRY_COMPARE(side.guest.lines(), expected);
        side.takeSent();

        main.cmdLetter_Click(qint16(letterIndex(u'Z')));
        expected = {"B:Player 2", "P:1'", "S:7'", "D:" + masked(hint), "L12 characters left", "L25 tries left",
                    letters(QString(hint) + u'Z')};
        QTRY_COMPARE(side.guest.lines(), expected);
        side.takeSent();

        side.guest.send("G:" + QByteArray::number(letterIndex(rest[0])) + '\r');
        expected = {"S:2'", "D:" + masked(QString(hint) + rest[0]), "L11 characters left", "L25 tries left",
                    letters(QString(hint) + u'Z' + rest[0])};
        QTRY_COMPARE(side.guest.lines(), expected);
        side.takeSent();

        side.guest.send("G:" + QByteArray::number(letterIndex(rest[1])) + '\r');
        expected = {"P:7'", "S:6'", "D:CAT", "L10 characters left", "L25 tries left", "L31 words attempted",
                    "L4Player 1 : 0", "L5Player 2 : 1", "L:" + QByteArray(26, '0')};
        QTRY_COMPARE(side.guest.lines(), expected);
        QCOMPARE(main.GameState, StateWordOver);
    }

    // The first word starts with Player 1, the next with Player 2, and so on.
    // A wrong guess passes the turn, a right one keeps it; both status bars
    // say whose turn it is.
    void theTurnPassesOnAMissAndStaysOnAHit()
    {
        Game2 game;
        QVERIFY(game.start({u"CAT", u"DOG", u"EMU"}));
        frmHangman& host = game.hostMain();
        frmHangman& guest = game.guestMain();
        QCOMPARE(guest.StatusText(), QStringLiteral("Player 1"));

        host.cmdLetter_Click(qint16(letterIndex(game.miss())));
        QCOMPARE(host.StatusText(), QStringLiteral("Player 2"));
        QTRY_COMPARE(guest.StatusText(), QStringLiteral("Player 2"));
        QVERIFY(game.guestGuesses(game.hidden().at(0)));
        QCOMPARE(guest.StatusText(), QStringLiteral("Player 2"));
        QVERIFY(game.guestGuesses(game.miss()));
        QTRY_COMPARE(guest.StatusText(), QStringLiteral("Player 1"));
        QCOMPARE(host.StatusText(), QStringLiteral("Player 1"));

        for (const char* first : {"Player 2", "Player 1"}) {
            host.mnuGameAbort_Click();
            host.cmdGame_Click();
            QCOMPARE(host.StatusText(), QString::fromLatin1(first));
            QTRY_COMPARE(guest.StatusText(), QString::fromLatin1(first));
        }
    }

    // A guess out of turn is dropped: the guest's on Player 1's turn (its
    // button stays enabled), the host's own on Player 2's.
    void aGuessFromTheWrongSideIsDropped()
    {
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        frmHangman& guest = game.guestMain();
        const QChar letter = game.hidden().at(0);
        guest.cmdLetter_Click(qint16(letterIndex(letter)));
        chat(game.guest, QStringLiteral("after the guess"));
        QTRY_COMPARE(game.watch.boxes.size(), 1);
        QVERIFY(guest.cmdLetter[letterIndex(letter)]->isEnabled());
        QVERIFY(host.cmdLetter[letterIndex(letter)]->isEnabled());

        host.cmdLetter_Click(qint16(letterIndex(game.miss())));
        QTRY_COMPARE(guest.StatusText(), QStringLiteral("Player 2"));
        host.cmdLetter_Click(qint16(letterIndex(letter)));
        QVERIFY(host.cmdLetter[letterIndex(letter)]->isEnabled());
    }

    // The word's outcome goes to the player named in the status bar: a word
    // solved by Player 2 raises Player 2's score on both sides, one lost
    // lowers it.
    void scoresFollowThePlayerWhoseTurnItIs()
    {
        Game2 game;
        QVERIFY(game.start({u"CAT", u"DOG"}));
        frmHangman& host = game.hostMain();
        frmHangman& guest = game.guestMain();
        host.cmdLetter_Click(qint16(letterIndex(game.miss())));
        while (!game.hidden().isEmpty())
            QVERIFY(game.guestGuesses(game.hidden().at(0)));
        QTRY_COMPARE(guest.labelPercent->Caption(), QStringLiteral("Player 2 : 1"));
        QCOMPARE(host.labelPercent->Caption(), QStringLiteral("Player 2 : 1"));
        QCOMPARE(guest.labelCorrect->Caption(), QStringLiteral("Player 1 : 0"));
        QCOMPARE(guest.textDisplay->Text(), game.word());
        QTRY_VERIFY(sameLetters(host, guest));

        host.cmdGame_Click();  // Player 2 starts the second word
        QTRY_COMPARE(guest.StatusText(), QStringLiteral("Player 2"));
        host.mnuGameAbort_Click();
        QTRY_COMPARE(guest.labelPercent->Caption(), QStringLiteral("Player 2 : 0"));
        QCOMPARE(guest.labelAttemptCount->Caption(), QStringLiteral("2 words attempted"));
    }

    // With a time limit only the clock of the player whose turn it is runs.
    // The guest's clock shows Player 2's time, and the countdown is heard
    // on both sides once either clock is under ten seconds.
    void onlyTheClockOfThePlayerWhoseTurnItIsRuns()
    {
        Game2 game;
        game.host.app->options.TimeCheck = 30;
        game.guest.app->options.SoundOn = true;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        frmHangman& guest = game.guestMain();
        QTRY_COMPARE(guest.labelTime->Caption(), QStringLiteral("30"));
        host.timerHang->SetEnabled(false);  // the test ticks the clock itself

        host.timerHang_Timer();
        QCOMPARE(host.labelTime->Caption(), QStringLiteral("29"));
        QCOMPARE(QString::number(game.host.app->round.secondsLeft(Player::Two)), QStringLiteral("30"));
        host.cmdLetter_Click(qint16(letterIndex(game.miss())));
        for (int tick = 0; tick < 21; ++tick)
            host.timerHang_Timer();
        QCOMPARE(host.labelTime->Caption(), QStringLiteral("29"));
        QCOMPARE(QString::number(game.host.app->round.secondsLeft(Player::Two)), QStringLiteral("9"));
        QTRY_COMPARE(guest.labelTime->Caption(), QStringLiteral("9"));
        QSignalSpy sounds(&game.guest.app->sound, &Sound::Requested);
        QVERIFY(game.guestGuesses(game.miss()));  // back to Player 1, whose clock stood at 29
        host.timerHang_Timer();
        QCOMPARE(host.labelTime->Caption(), QStringLiteral("28"));
        QCOMPARE(QString::number(game.host.app->round.secondsLeft(Player::Two)), QStringLiteral("9"));
        QTRY_VERIFY(!sounds.isEmpty() && sounds.last().at(0).toString().endsWith(QStringLiteral("/count.wav")));
        QCOMPARE(guest.labelTime->Caption(), QStringLiteral("9"));
    }

    // Either player can chat. A line break typed into the message goes as a
    // blank, so the message stays one line; a cancelled box sends the name alone.
    void chatGoesBothWaysAsOneLine()
    {
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        chat(game.guest, QStringLiteral("hi\rthere\nyou"));
        chat(game.host, QStringLiteral("<b>yo</b>"));
        chat(game.guest, QStringLiteral("ignored"), true);
        QTRY_COMPARE(game.watch.boxes.size(), 3);
        QStringList texts;
        for (const BoxWatch::Box& box : game.watch.boxes) {
            QCOMPARE(box.title, QStringLiteral("Incoming Message"));
            QVERIFY(box.plainText);
            texts << box.text;
        }
        QCOMPARE(texts, (QStringList{"Player 2 : hi there you", "Player 1 : <b>yo</b>", "Player 2 : "}));
        QCOMPARE(game.guestMain().StatusText(), QStringLiteral("Player 1"));
    }

    // In a two-player game Pause does nothing and Send Message is offered;
    // in a single-player game Send Message does nothing, from the menu or by
    // its key.
    void pauseAndSendFollowTheGame()
    {
        Game2 game;
        BoxWatch& watch = game.watch;
        GameCopy& alone = game.guest;
        alone.main().mnuGame_Click();
        QVERIFY(!alone.main().mnuGameSend->isEnabled());
        alone.main().mnuGameSend_Click();
        QVERIFY(watch.boxes.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());

        QVERIFY(game.start({u"CAT"}));
        for (GameCopy* player : {&game.host, &game.guest}) {
            QVERIFY(!player->main().mnuGamePause->isEnabled());  // also by their keys, the menu not opened since
            QVERIFY(player->main().mnuGameSend->isEnabled());
        }
        game.hostMain().mnuGamePause_Click();
        QCOMPARE(game.hostMain().GameState, StatePlaying);
    }

    // When either side leaves, the other shows "Multiplayer Connection
    // Closed, Please Restart" and ends through its shutdown, settings saved.
    void whenOneSideLeavesTheOtherEndsWithItsSettingsSaved_data()
    {
        QTest::addColumn<bool>("hostLeaves");
        QTest::newRow("the host leaves") << true;
        QTest::newRow("the guest leaves") << false;
    }
    void whenOneSideLeavesTheOtherEndsWithItsSettingsSaved()
    {
        QFETCH(bool, hostLeaves);
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        GameCopy& leaving = hostLeaves ? game.host : game.guest;
        GameCopy& staying = hostLeaves ? game.guest : game.host;
        leaving.app->options.MinWordLength = 3;
        staying.app->options.MinWordLength = 7;
        QSignalSpy ended(&staying.app->forms, &FormSet::lastFormUnloaded);

        leaving.main().mnuGameExit_Click();
        QVERIFY(ended.wait());
        QCOMPARE(game.watch.boxes.size(), 1);
        QCOMPARE(game.watch.boxes.at(0).title, QStringLiteral("Connection Closed"));
        QCOMPARE(game.watch.boxes.at(0).text, QStringLiteral("Multiplayer Connection Closed, Please Restart"));
        QCOMPARE(staying.app->forms.loadedCount(), 0);
        QCOMPARE(leaving.app->forms.loadedCount(), 0);
        QCOMPARE(storedMinimumWordLength(), QStringLiteral("7"));
    }

    // The other player leaves while a dialog is open: the window closes under
    // the dialog (the About box stops its music on the way out without a word
    // to the departed peer), the command that opened it does not go on into
    // a closed window, and the program ends with only the closed-connection box.
    void whenThePeerLeavesDuringADialogTheProgramEndsQuietly_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("About") << "About";
        QTest::newRow("Options") << "Options";
        QTest::newRow("New Game") << "New Game";
    }
    void whenThePeerLeavesDuringADialogTheProgramEndsQuietly()
    {
        QFETCH(QString, dialog);
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        host.mnuGameAbort_Click();  // Options and New Game open between words
        game.folder.addFile(QStringLiteral("a"), GameFolder::category("A", "2", {"one", "two"}));
        QTimer::singleShot(100, [&game] { game.guest.main().mnuGameExit_Click(); });
        if (dialog == u"About")
            host.mnuHelpAbout_Click();
        else if (dialog == u"Options")
            host.mnuViewOptions_Click();
        else
            host.mnuGameNew_Click();
        QTRY_COMPARE(game.host.app->forms.loadedCount(), 0);
        QVERIFY(!host.IsLoaded());
        QCOMPARE(game.watch.boxes.size(), 1);
        QCOMPARE(game.watch.boxes.at(0).title, QStringLiteral("Connection Closed"));
    }

    // An error after connecting closes the connection. The
    // game stays in two-player mode, so its next message fails: one "Error"
    // box, and the program ends. The other side sees its connection closed.
    void anErrorAfterConnectingEndsTheGameAtItsNextMessage()
    {
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        QSignalSpy hostEnded(&game.host.app->forms, &FormSet::lastFormUnloaded);
        QSignalSpy guestEnded(&game.guest.app->forms, &FormSet::lastFormUnloaded);
        game.host.main().tcpConnect_Error(10, QStringLiteral("Network is down"));
        QVERIFY(!game.host.app->multiplayer.link->isOpen());
        QVERIFY(game.host.app->multiplayer.MultiplayerOn);
        QVERIFY(game.hostMain().IsLoaded());

        game.hostMain().mnuGameAbort_Click();
        QCOMPARE(hostEnded.size(), 1);
        QTRY_COMPARE(guestEnded.size(), 1);
        QStringList texts;
        for (const BoxWatch::Box& box : game.watch.boxes)
            texts << box.title + u'|' + box.text;
        texts.sort();
        QCOMPARE(texts, (QStringList{
                            "Connection Closed|Multiplayer Connection Closed, Please Restart",
                            "Wordrop Error|Connection Error : Network is down\rError Number : 10 (Network is down)",
                            "Wordrop Error|Error : Socket is not connected\rError Number : -1",
                        }));
    }

    // The play list runs out while the other player leaves: the "Completed"
    // box closes under the closed window, and nothing more happens to it.
    void theCompletedBoxOfAClosedWindowEndsTheWordQuietly()
    {
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        host.mnuGameAbort_Click();
        game.watch.answer = [&game](QMessageBox* box) {
            if (box->windowTitle() == u"Completed") {
                game.guest.main().mnuGameExit_Click();
                return;
            }
            box->button(QMessageBox::Ok)->click();
            // The player then closes the "Completed" box too, if it is still there.
            QTimer::singleShot(0, [] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                        b->button(QMessageBox::Ok)->click();
                }
            });
        };
        host.cmdGame_Click();
        QTRY_COMPARE(game.host.app->forms.loadedCount(), 0);
        QCOMPARE(host.GameState, StateWordOver);
        QCOMPARE(game.watch.boxes.size(), 2);
        QCOMPARE(game.watch.boxes.at(1).title, QStringLiteral("Connection Closed"));
    }

    // The guest's used letters show hit or miss exactly as the host's do;
    // while it waits for a word, none is marked.
    void theGuestMarksUsedLettersLikeTheHost()
    {
        Game2 game;
        game.connect();
        frmHangman& guest = game.guestMain();
        for (const LetterButton* letter : guest.cmdLetter)
            QCOMPARE(letter->mark(), LetterButton::Mark::None);
        game.host.playList({u"CAT"});
        game.hostMain().StartWord();
        game.hostMain().cmdLetter_Click(qint16(letterIndex(game.miss())));
        QVERIFY(game.guestGuesses(game.hidden().at(0)));
        QTRY_VERIFY(sameLetters(game.hostMain(), guest));
        int marked = 0;
        for (const LetterButton* letter : guest.cmdLetter)
            marked += letter->mark() != LetterButton::Mark::None;
        QCOMPARE(marked, 2);  // the miss and the hit, not the hint
    }

    // The host plays on while the guest has paused behind its About box; the
    // guest then resumes to the letters and the turn the host has reached.
    void aGuestPausedMeanwhileResumesToTheHostsGame()
    {
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        frmHangman& guest = game.guestMain();
        guest.SwitchState(StatePaused);
        const QChar miss = game.miss();
        host.cmdLetter_Click(qint16(letterIndex(miss)));
        QTRY_COMPARE(guest.labelTryLeft->Caption(), QStringLiteral("5 tries left"));
        QVERIFY(!guest.cmdLetter[letterIndex(game.hidden().at(0))]->isEnabled());  // paused
        QCOMPARE(guest.StatusText(), QStringLiteral("Paused, click Resume to continue"));
        guest.SwitchState(StateResume);
        QCOMPARE(guest.GameState, StateJoined);
        QCOMPARE(guest.StatusText(), QStringLiteral("Player 2"));
        QVERIFY(sameLetters(host, guest));
        QVERIFY(!guest.cmdLetter[letterIndex(miss)]->isEnabled());
    }

    // A chat line open at the host holds nothing up: a guess the guest makes
    // on its own turn meanwhile is applied at once, so its clock loses no time.
    void aChatWindowAtTheHostHoldsNoGuessUp()
    {
        Game2 game;
        game.host.app->options.TimeCheck = 30;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        host.timerHang->SetEnabled(false);
        host.cmdLetter_Click(qint16(letterIndex(game.miss())));  // Player 2's turn
        chat(game.guest, QStringLiteral("look at this"));
        QTRY_COMPARE(game.watch.boxes.size(), 1);
        const QList<MessageLog*> logs = host.Window()->findChildren<MessageLog*>();
        QVERIFY(logs.size() == 1 && logs.at(0)->isVisible());
        QVERIFY(game.guestGuesses(game.hidden().at(0)));
        QVERIFY(logs.at(0)->isVisible());
        QCOMPARE(QString::number(game.host.app->round.secondsLeft(Player::Two)), QStringLiteral("30"));
    }

    // Each side says which player it is; a letter tried out of turn says
    // whose turn it is and the letters look unavailable meanwhile (their
    // enabled states untouched); the word's end says who solved it.
    void eachSideKnowsWhoItIsAndWhoseTurnItIs()
    {
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        frmHangman& guest = game.guestMain();
        QVERIFY(host.sbarPlayer->isVisible() && guest.sbarPlayer->isVisible());
        QCOMPARE(host.sbarPlayer->Caption(), QStringLiteral("You are Player 1"));
        QCOMPARE(guest.sbarPlayer->Caption(), QStringLiteral("You are Player 2"));
        const int letter = letterIndex(game.hidden().at(0));
        QVERIFY(!host.cmdLetter[letter]->dimmed());
        QTRY_VERIFY(guest.cmdLetter[letter]->dimmed());
        QVERIFY(guest.cmdLetter[letter]->isEnabled());

        guest.cmdLetter_Click(qint16(letter));
        QCOMPARE(guest.sbarPlayer->Caption(), QStringLiteral("You are Player 2 \u2013 wait: it is Player 1's turn"));
        host.cmdLetter_Click(qint16(letterIndex(game.miss())));
        QVERIFY(host.cmdLetter[letter]->dimmed());
        QTRY_COMPARE(guest.sbarPlayer->Caption(), QStringLiteral("You are Player 2"));  // its turn now
        host.cmdLetter_Click(qint16(letter));
        QCOMPARE(host.sbarPlayer->Caption(), QStringLiteral("You are Player 1 \u2013 wait: it is Player 2's turn"));
        QTRY_VERIFY(!guest.cmdLetter[letter]->dimmed());

        while (!game.hidden().isEmpty())
            QVERIFY(game.guestGuesses(game.hidden().at(0)));
        QCOMPARE(host.sbarPlayer->Caption(), QStringLiteral("You are Player 1 \u2013 Player 2 solved the word"));
        QTRY_COMPARE(guest.sbarPlayer->Caption(), QStringLiteral("You are Player 2 \u2013 Player 2 solved the word"));
        QVERIFY(!host.cmdLetter[letter]->dimmed() && !guest.cmdLetter[letter]->dimmed());
    }

    // A note to wait for the other player goes when the turn comes back,
    // at the host as at the guest.
    void theWaitNoteGoesWhenTheTurnComesBack_data()
    {
        QTest::addColumn<bool>("atHost");
        QTest::newRow("at the guest") << false;
        QTest::newRow("at the host") << true;
    }
    void theWaitNoteGoesWhenTheTurnComesBack()
    {
        QFETCH(bool, atHost);
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        frmHangman& guest = game.guestMain();
        if (atHost)
            host.cmdLetter_Click(qint16(letterIndex(game.miss())));  // Player 2's turn
        QTRY_COMPARE(guest.StatusText(), host.StatusText());
        frmHangman& waiting = atHost ? host : guest;
        frmHangman& other = atHost ? guest : host;
        const QString alone = atHost ? QStringLiteral("You are Player 1") : QStringLiteral("You are Player 2");
        const QString otherName = atHost ? QStringLiteral("Player 2") : QStringLiteral("Player 1");
        waiting.cmdLetter_Click(qint16(letterIndex(game.hidden().at(0))));
        QCOMPARE(waiting.sbarPlayer->Caption(), alone + QStringLiteral(" \u2013 wait: it is %1's turn").arg(otherName));
        other.cmdLetter_Click(qint16(letterIndex(game.miss())));  // the turn comes back
        QTRY_COMPARE(waiting.sbarPlayer->Caption(), alone);
    }

    // At the end of a word only the letters chosen in it are marked, on both
    // sides: the guest learns the last letter of a solved word from the
    // revealed word, and leaves the last wrong letter of a lost one plain.
    void onlyChosenLettersAreMarkedWhenAWordEnds_data()
    {
        QTest::addColumn<bool>("solved");
        QTest::newRow("solved by the guest") << true;
        QTest::newRow("lost by the guest") << false;
    }
    void onlyChosenLettersAreMarkedWhenAWordEnds()
    {
        QFETCH(bool, solved);
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        frmHangman& guest = game.guestMain();
        const auto marked = [](frmHangman& side) {
            QString letters;
            for (const LetterButton* letter : side.cmdLetter)
                letters += letter->mark() == LetterButton::Mark::Hit ? u'+' : letter->mark() == LetterButton::Mark::Miss ? u'-' : u'.';
            return letters;
        };
        host.cmdLetter_Click(qint16(letterIndex(game.miss())));  // Player 2's turn from here on
        QChar last;
        if (solved) {
            while (!game.hidden().isEmpty())
                QVERIFY(game.guestGuesses(last = game.hidden().at(0)));
        } else {
            QVERIFY(game.guestGuesses(game.hidden().at(0)));
            for (int i = 0; i < 3; ++i) {  // misses 2, 4 and the sixth by the guest, 3 and 5 by the host
                last = game.miss();
                guest.cmdLetter_Click(qint16(letterIndex(last)));
                QTRY_VERIFY(!host.cmdLetter[letterIndex(last)]->isEnabled());
                if (i < 2)
                    host.cmdLetter_Click(qint16(letterIndex(game.miss())));
            }
            QCOMPARE(host.GameState, StateWordOver);
        }
        QTRY_COMPARE(guest.labelAttemptCount->Caption(), QStringLiteral("1 words attempted"));
        QTRY_VERIFY(guest.cmdLetter[0]->isEnabled() == false);
        const QString atHost = marked(host);
        QCOMPARE(atHost.count(u'.'), 26 - (solved ? 3 : 7));  // the hint and letters never chosen stay plain
        QString expectedAtGuest = atHost;
        if (!solved)
            expectedAtGuest[letterIndex(last)] = u'.';
        QTRY_COMPARE(marked(guest), expectedAtGuest);
    }

    // A marked letter stays readable: dark on its tint, at least 3:1.
    void aMarkedLetterKeepsItsContrast()
    {
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        const int miss = letterIndex(game.miss());
        host.cmdLetter_Click(qint16(miss));
        for (LetterButton* button : {host.cmdLetter[miss], host.cmdLetter[letterIndex(game.hidden().at(0))]}) {
            if (button->isEnabled())
                host.mnuGameAbort_Click();
            QVERIFY(button->mark() != LetterButton::Mark::None || button == host.cmdLetter[letterIndex(game.hidden().at(0))]);
        }
        const QImage image = host.cmdLetter[miss]->grab().toImage();
        const auto luminance = [](QRgb c) {
            const auto channel = [](int v) {
                const double s = v / 255.0;
                return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
        };
        const double tint = luminance(image.pixel(5, image.height() / 2));
        double darkest = 1;
        for (int y = image.height() / 4; y < 3 * image.height() / 4; ++y) {
            for (int x = image.width() / 4; x < 3 * image.width() / 4; ++x)
                darkest = std::min(darkest, luminance(image.pixel(x, y)));
        }
        QVERIFY2((tint + 0.05) / (darkest + 0.05) >= 3.0, qPrintable(QString::number((tint + 0.05) / (darkest + 0.05))));
    }

    // When the play list runs out, the guest shows the host's prompt whole at
    // its font size and says the game has ended; the host's caption keeps
    // its mode.
    void theEndOfThePlayListIsShownWholeAtTheGuest()
    {
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        frmHangman& guest = game.guestMain();
        host.mnuGameAbort_Click();
        host.cmdGame_Click();  // no word left: "Completed", answered by the watch
        QCOMPARE(host.GameState, StateIdle);
        QCOMPARE(host.Caption(), QStringLiteral("Wordrop 3.0 - Multiplayer Mode"));
        QTRY_COMPARE(guest.textDisplay->Text(), QStringLiteral("Select New Game on menu to start a new game"));
        QCOMPARE(guest.textDisplay->FontSize(), 16.0);
        QCOMPARE(guest.StatusText(), QStringLiteral("Game over; Player 1 may start a new one"));
    }

    // The guest's clock shows the time of day until the first word starts,
    // then Player 2's time.
    void theGuestsClockKeepsTheTimeUntilAWordStarts()
    {
        Game2 game;
        game.connect();
        frmHangman& guest = game.guestMain();
        guest.labelTime->SetCaption(QString());
        guest.timerHang_Timer();
        QVERIFY(guest.labelTime->Caption().contains(u':'));
        game.host.playList({u"CAT"});
        game.hostMain().StartWord();
        QTRY_COMPARE(guest.labelTime->Caption(), QStringLiteral("Off"));
        guest.timerHang_Timer();
        QCOMPARE(guest.labelTime->Caption(), QStringLiteral("Off"));
    }

    // A clock running out charges the player whose clock it is; the sixth
    // wrong guess charges the player who made it and passes nothing. Each
    // side's player field says how the word was lost, as far as that side
    // can know: a guest knows only Player 2's clock.
    void aClockRunningOutOrASixthMissChargesItsPlayer_data()
    {
        QTest::addColumn<bool>("clock");
        QTest::addColumn<bool>("player1");
        QTest::addColumn<QString>("atHost");
        QTest::addColumn<QString>("atGuest");
        QTest::newRow("Player 2's clock runs out") << true << false << "You are Player 1 \u2013 Player 2 ran out of time"
                                                   << "You are Player 2 \u2013 Player 2 ran out of time";
        QTest::newRow("Player 1's clock runs out") << true << true << "You are Player 1 \u2013 Player 1 ran out of time"
                                                   << "You are Player 2 \u2013 Player 1 lost the word";
        QTest::newRow("Player 2's sixth wrong guess") << false << false << "You are Player 1 \u2013 Player 2 lost the word"
                                                      << "You are Player 2 \u2013 Player 2 lost the word";
    }
    void aClockRunningOutOrASixthMissChargesItsPlayer()
    {
        QFETCH(bool, clock);
        QFETCH(bool, player1);
        QFETCH(QString, atHost);
        QFETCH(QString, atGuest);
        Game2 game;
        game.host.app->options.TimeCheck = clock ? 30 : 0;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        host.timerHang->SetEnabled(false);
        if (!player1)
            host.cmdLetter_Click(qint16(letterIndex(game.miss())));  // Player 2's turn
        if (clock) {
            for (int tick = 0; tick < 30 && host.GameState == StatePlaying; ++tick)
                host.timerHang_Timer();
        } else {
            while (host.GameState == StatePlaying) {
                const QChar miss = game.miss();
                if (game.host.app->game.triesLeft() == 1) {
                    game.guest.main().cmdLetter_Click(qint16(letterIndex(miss)));
                    QTRY_COMPARE(host.GameState, StateWordOver);
                } else {
                    QVERIFY(game.guestGuesses(miss));
                    host.cmdLetter_Click(qint16(letterIndex(game.miss())));
                }
            }
            QCOMPARE(host.StatusText(), QStringLiteral("Player 2"));  // the last miss passed nothing
        }
        QCOMPARE(host.GameState, StateWordOver);
        QCOMPARE(host.labelCorrect->Caption(), player1 ? QStringLiteral("Player 1 : -1") : QStringLiteral("Player 1 : 0"));
        QCOMPARE(host.labelPercent->Caption(), player1 ? QStringLiteral("Player 2 : 0") : QStringLiteral("Player 2 : -1"));
        QCOMPARE(host.sbarPlayer->Caption(), atHost);
        QTRY_COMPARE(game.guestMain().sbarPlayer->Caption(), atGuest);
    }

    // The host paused behind its About box drops the guest's guess, and the
    // turn stays Player 2's.
    void aHostPausedDropsTheGuestsGuess()
    {
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& host = game.hostMain();
        host.cmdLetter_Click(qint16(letterIndex(game.miss())));
        const int letter = letterIndex(game.hidden().at(0));
        QTimer::singleShot(0, [&] {
            game.guest.main().cmdLetter_Click(qint16(letter));
            chat(game.guest, QStringLiteral("after the guess"));
            QTRY_COMPARE(game.watch.boxes.size(), 1);
            game.host.app->about().Unload();
        });
        host.mnuHelpAbout_Click();
        QCOMPARE(host.GameState, StatePlaying);
        QVERIFY(host.cmdLetter[letter]->isEnabled());
        QCOMPARE(game.host.app->turns.turn(), Player::Two);
        QCOMPARE(host.StatusText(), QStringLiteral("Player 2"));
    }

    // The other player leaving while this side's chat window or its Send
    // Message box is open ends the game as usual, with nothing sent after.
    void thePeerLeavingWhileChatIsOpenEndsTheGame_data()
    {
        QTest::addColumn<bool>("sending");
        QTest::newRow("Incoming Message open") << false;
        QTest::newRow("Send Message open") << true;
    }
    void thePeerLeavingWhileChatIsOpenEndsTheGame()
    {
        QFETCH(bool, sending);
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        if (!sending) {
            chat(game.guest, QStringLiteral("bye"));
            QTRY_COMPARE(game.watch.boxes.size(), 1);
            game.guest.main().mnuGameExit_Click();
        } else {
            answerNextModal(nullptr, [&game](QWidget*) { game.guest.main().mnuGameExit_Click(); });
            game.hostMain().mnuGameSend_Click();
        }
        QTRY_COMPARE(game.host.app->forms.loadedCount(), 0);
        QCOMPARE(game.watch.boxes.last().title, QStringLiteral("Connection Closed"));
    }

    // An error event at the guest after connecting: one box, and its next
    // message (a guess) fails and ends the program.
    void anErrorAtTheGuestEndsItAtItsNextMessage()
    {
        Game2 game;
        QVERIFY(game.start({u"CAT"}));
        frmHangman& guest = game.guestMain();
        guest.tcpConnect_Error(1, QStringLiteral("Remote host closed the connection"));
        QVERIFY(guest.IsLoaded());
        guest.cmdLetter_Click(qint16(letterIndex(game.hidden().at(0))));
        QCOMPARE(game.guest.app->forms.loadedCount(), 0);
        QStringList texts;
        for (const BoxWatch::Box& box : game.watch.boxes)
            texts << box.text;
        QVERIFY(texts.contains(QStringLiteral("Connection Error : Remote host closed the connection\rError Number : 1 (Remote host closed the connection)")));
        QVERIFY(texts.contains(QStringLiteral("Error : Socket is not connected\rError Number : -1")));
    }

    // Muting at the host stops the sound at the guest as well.
    void mutingAtTheHostStopsTheGuestsSound()
    {
        Game2 game;
        game.guest.app->options.SoundOn = true;
        QVERIFY(game.start({u"CAT"}));
        QSignalSpy sounds(&game.guest.app->sound, &Sound::Requested);
        game.hostMain().imgSoundOff_Click();
        QTRY_COMPARE(sounds.size(), 1);
        QCOMPARE(sounds.at(0).at(0).toString(), QString());
    }
};

WORDROP_TEST_MAIN(TestTwoPlayerGame)
#include "test_two_player_game.moc"
