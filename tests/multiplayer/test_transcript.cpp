// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players.h"
#include "game/frm_hangman.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"

#include <QCoreApplication>
#include <QFile>
#include <QInputDialog>

namespace {
// A whole two-player game as the host lives it, written down line by line:
// "guest>" for what the guest sends, "host>" for what the host sends back.
struct Transcript {
    HostUnderTest side;
    QStringList lines;

    // Whatever the host sent since the last step. Loopback delivers at once,
    // so a quiet spell means the host has said all it had to say.
    void hostSaid()
    {
        qsizetype before = -1;
        while (before != side.guest.received.size()) {
            before = side.guest.received.size();
            QTest::qWait(40);
        }
        for (const QByteArray& line : side.takeSent())
            lines << QStringLiteral("host> ") + QString::fromLatin1(line);
    }
    void guestSends(const QByteArray& line)
    {
        lines << QStringLiteral("guest> ") + QString::fromLatin1(line);
        QVERIFY(side.deliver(line + '\r', line.startsWith("M:")));
        hostSaid();
    }
    void guestGuesses(QChar letter) { guestSends("G:" + QByteArray::number(letterIndex(letter))); }
    void hostGuesses(QChar letter)
    {
        lines << QStringLiteral("host guesses ") + letter;
        side.main().Form_KeyPress(letter.unicode());
        hostSaid();
    }
    void hostStartsWord()
    {
        lines << QStringLiteral("host starts a word");
        side.main().mnuNext_Click();
        side.main().timerHang->SetEnabled(false);  // the test ticks the clock itself
        hostSaid();
    }
    QString word() { return side.host.app->game.GetWord(); }
    // The first letter of the word still hidden, and one the word lacks.
    QChar hit()
    {
        const QString masked = side.host.app->game.GetMaskedWord();
        return word().at(masked.indexOf(u'*'));
    }
    QChar miss()
    {
        for (char16_t c = u'Z'; c >= u'A'; --c) {
            if (!word().contains(QChar(c)) && side.main().cmdLetter[c - u'A']->isEnabled())
                return QChar(c);
        }
        return QChar();
    }
};
}

class TestTranscript : public QObject {
    Q_OBJECT
private slots:
    // The bytes of a whole scripted game are those recorded in the golden
    // transcript: connecting, a word won after turns pass both ways, chat
    // both ways, a word lost on Player 2's clock, and the guest leaving.
    // Any change to what the host sends or how it answers shows here. In
    // another language the host's boxes read differently, but not the wire.
    void aScriptedGameSendsTheRecordedBytes()
    {
        const bool english = QCoreApplication::translate("RoundTexts", "Player 1") == QStringLiteral("Player 1");
        QCOMPARE(english, qEnvironmentVariableIsEmpty("LANGUAGE"));  // the language asked for is in effect
        Transcript t;
        t.lines << QStringLiteral("guest joins");
        QVERIFY(t.side.connect());
        t.hostSaid();
        t.side.host.app->options.TimeCheck = 30;
        t.side.host.playList({u"CAT", u"HORSE", u"EMU"});

        // Word 1: Player 1 misses, Player 2 hits then misses, Player 1 solves it.
        t.lines << QStringLiteral("host starts the game");
        t.side.main().StartWord();
        t.side.main().timerHang->SetEnabled(false);
        t.hostSaid();
        t.side.main().timerHang_Timer();
        t.hostSaid();
        t.hostGuesses(t.miss());
        t.guestGuesses(t.hit());
        t.guestGuesses(t.miss());
        t.guestGuesses(t.hit());  // Player 1's turn now: dropped
        while (t.side.main().GameState == StatePlaying)
            t.hostGuesses(t.hit());

        // Chat both ways between words.
        t.guestSends("M:Player 2 : well played");
        t.lines << QStringLiteral("host chats");
        answerNextModal(nullptr, [](QWidget* modal) {
            if (auto* box = qobject_cast<QInputDialog*>(modal)) {
                box->setTextValue(QStringLiteral("thanks"));
                box->accept();
            }
        });
        t.side.main().mnuGameSend_Click();
        t.hostSaid();

        // Word 2: Player 2 starts; a miss hands over, and Player 1's clock runs out.
        t.hostStartsWord();
        t.guestGuesses(t.miss());
        t.lines << QStringLiteral("host's clock ticks 30 times");
        for (int tick = 0; tick < 30 && t.side.main().GameState == StatePlaying; ++tick)
            t.side.main().timerHang_Timer();
        t.hostSaid();

        // Word 3 starts with Player 1, and the guest leaves during it.
        t.hostStartsWord();
        t.lines << QStringLiteral("guest leaves");
        t.side.guest.socket->disconnectFromHost();
        QTRY_VERIFY(!t.side.main().IsLoaded());
        t.hostSaid();
        t.lines << QStringLiteral("host boxes:");
        for (const BoxWatch::Box& box : t.side.watch.boxes) {
            if (!box.text.startsWith(u'#'))  // the test's own markers
                t.lines << box.title + QStringLiteral(": ") + box.text;
        }

        QFile golden(QStringLiteral(WORDROP_TRANSCRIPT));
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
        QStringList expected = QString::fromLatin1(golden.readAll()).split(u'\n', Qt::SkipEmptyParts);
        if (!english) {
            const auto onTheWire = [](const QString& line) {
                return line.startsWith(QStringLiteral("host> ")) || line.startsWith(QStringLiteral("guest> "));
            };
            expected.removeIf([&](const QString& line) { return !onTheWire(line); });
            t.lines.removeIf([&](const QString& line) { return !onTheWire(line); });
        }
        if (t.lines != expected) {
            QFile actual(QStringLiteral("transcript.actual.txt"));
            if (actual.open(QIODevice::WriteOnly))
                actual.write(t.lines.join(u'\n').toLatin1() + '\n');
            for (qsizetype i = 0; i < std::min(t.lines.size(), expected.size()); ++i)
                QCOMPARE(t.lines[i], expected[i]);
            QCOMPARE(t.lines.size(), expected.size());
        }
    }
};

WORDROP_TEST_MAIN(TestTranscript)
#include "test_transcript.moc"
