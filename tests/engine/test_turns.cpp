// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/turns.h"

#include <QTest>

namespace {
QChar name(Player player)
{
    return player == Player::One ? u'1' : u'2';
}
}

class TestTurns : public QObject {
    Q_OBJECT
private slots:
    // One row per course of play, written as steps: s starts a word, m is a
    // wrong guess that passes the turn, W/L end the word solved/lost on the
    // turn of the player who has it, c is connecting. `turns` lists whose
    // turn it is after each step, then the two scores.
    void theTurnAndTheScoresFollowThePlay_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        QTest::newRow("the first word starts with Player 1") << "cs" << "21" << 0 << 0;
        QTest::newRow("starting alternates from word to word") << "csWsWsW" << "2112211" << 2 << 1;
        QTest::newRow("a miss passes, a hit keeps") << "csmmm" << "21212" << 0 << 0;
        QTest::newRow("a word solved credits whose turn it is") << "csmW" << "2122" << 0 << 1;
        QTest::newRow("a word lost charges whose turn it is") << "csLsL" << "21122" << -1 << -1;
        QTest::newRow("connecting starts the alternation afresh") << "ssscs" << "12111" << 0 << 0;
    }
    void theTurnAndTheScoresFollowThePlay()
    {
        QFETCH(QString, steps);
        QFETCH(QString, turns);
        QFETCH(int, score1);
        QFETCH(int, score2);
        Turns model;
        QString seen;
        for (QChar step : steps) {
            switch (step.unicode()) {
            case u's': model.startWord(); break;
            case u'm': model.switchTurn(); break;
            case u'W': model.credit(model.turn(), true, true); break;
            case u'L': model.credit(model.turn(), false, true); break;
            case u'c': model.connected(); break;
            }
            seen += name(model.turn());
        }
        QCOMPARE(seen, turns);
        QCOMPARE(model.score(Player::One), score1);
        QCOMPARE(model.score(Player::Two), score2);
    }

    // A player alone gains for a word solved and loses nothing for one lost.
    void aPlayerAloneOnlyGains()
    {
        Turns model;
        model.credit(Player::One, true, false);
        model.credit(Player::One, false, false);
        QCOMPARE(model.score(Player::One), 1);
        model.resetScores();
        QCOMPARE(model.score(Player::One), 0);
    }
};

QTEST_GUILESS_MAIN(TestTurns)
#include "test_turns.moc"
