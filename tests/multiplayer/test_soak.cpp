// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "multiplayer/frm_multi.h"
#include "players.h"
#include "game/frm_hangman.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"

#include <QRandomGenerator>

namespace {
constexpr int Lines = 3000;

// A line a careless or hostile peer might send: any key, often a real one,
// with a payload that is a number, a near-number, flags, text in any byte,
// or something long; now and then a line far past the length cap.
QByteArray randomLine(QRandomGenerator& random)
{
    static const QList<QByteArray> keys = {"B:", "D:", "F:", "G:", "L:", "L1", "L2", "L3", "L4", "L5", "M:",
                                           "P:", "S:", "T:", "b:", "L9", "X",  "",   "\n", "G"};
    static const QList<QByteArray> numbers = {"0", "3'", "-1", "25", "99999", "1e30", "2.5", "-32768.5", "'",
                                              " 7", "500", "500.5", "1234567890123456789012345"};
    QByteArray line = keys.at(random.bounded(keys.size()));
    if (line == "M:" && random.bounded(4) != 0)
        line = "D:";  // keep chat boxes a minority
    switch (random.bounded(5)) {
    case 0:
    case 1: line += numbers.at(random.bounded(numbers.size())); break;
    case 2:
        for (int k = random.bounded(30); k > 0; --k)
            line += char('0' + random.bounded(3) * (random.bounded(10) == 0 ? 20 : 1));
        break;
    case 3:
        for (int k = random.bounded(60); k > 0; --k)
            line += char(random.bounded(1, 256));
        line.replace('\r', ' ');
        break;
    case 4:
        line += QByteArray(random.bounded(random.bounded(100) == 0 ? 70000 : 2000), 'W');
        break;
    }
    return line + '\r';
}

// Sends `count` random lines cut into arrivals of random length, letting
// the receiver run between them; `between` keeps its game going.
void pushLines(RawPeer& peer, quint32 seed, const std::function<void()>& between)
{
    QRandomGenerator random(seed);
    QByteArray stream;
    for (int i = 0; i < Lines; ++i)
        stream += randomLine(random);
    for (qsizetype at = 0; at < stream.size();) {
        const qsizetype length = qMin<qsizetype>(random.bounded(1, 600), stream.size() - at);
        peer.send(stream.mid(at, length));
        at += length;
        // A moment for the receiver to take it, so that its game moves on between arrivals.
        QTest::qWait(1);
        between();
    }
}

// The random lines may end in a failure that drops the rest of its arrival,
// a marker that shared it included; sent again, it gets through.
template <typename Side>
bool deliverAfter(Side& side, const QByteArray& bytes)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (side.deliver(bytes))
            return true;
    }
    return false;
}
}

// A few thousand random lines through a real socket, into a guest and into
// a host: every one is applied, skipped or reported, and afterwards both
// games still take ordinary lines over the same connection.
class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void aGuestSurvivesRandomLines()
    {
        GuestUnderTest side;
        QVERIFY(side.join());
        pushLines(side.host, 1, [] {});
        QVERIFY(deliverAfter(side, "\rD:still here\r"));
        QCOMPARE(side.main().textDisplay->Text(), QStringLiteral("still here"));
        QVERIFY(side.guest.app->multiplayer.link->isOpen());
        QVERIFY(side.main().IsLoaded());
    }

    void aHostSurvivesRandomLines()
    {
        HostUnderTest side;
        QVERIFY(side.connect());
        QList<QString> words;
        for (int i = 0; i < 200; ++i)
            words << QStringLiteral("WORD") + QChar(u'A' + i % 26) + QChar(u'A' + i / 26);
        side.host.app->game.InitPlayList();
        for (const QString& word : words)
            side.host.app->game.AddWord(QStringView(word));
        side.main().StartWord();
        // The host plays its own turns, so the turn keeps coming back to the guest.
        frmHangman& main = side.main();
        pushLines(side.guest, 2, [&] {
            if (main.GameState == StateWordOver) {
                main.cmdGame_Click();
            } else if (main.GameState == StatePlaying && side.host.app->turns.turn() == Player::One) {
                for (int i = 25; i >= 0; --i) {
                    if (main.cmdLetter[i]->isEnabled()) {
                        main.cmdLetter_Click(qint16(i));
                        break;
                    }
                }
            }
        });
        QVERIFY(deliverAfter(side, "\r"));
        QVERIFY(side.host.app->game.GetWordsDrawn() > 1);  // guesses got through and ended words
        QVERIFY(side.main().IsLoaded());
        QVERIFY(side.host.app->multiplayer.link->isOpen());
        side.takeSent();
        side.main().mnuGameAbort_Click();
        QTRY_VERIFY(side.guest.lines().contains("L:" + QByteArray(26, '0')));
    }
};

WORDROP_TEST_MAIN(TestSoak)
#include "test_soak.moc"
