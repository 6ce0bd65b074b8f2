// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/round.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// A round over a play list of one word, without a window.
struct Table {
    Game game;
    Turns turns;
    Round round{game, turns};

    explicit Table(QStringView word, bool together = false, qint16 limit = 0)
    {
        game.InitPlayList();
        game.AddWord(word);
        if (together)
            round.playTogether();
        round.next(0, limit);
    }
    // The first letter still hidden, and one the word lacks, both still in play.
    int hit() const { return round.word().at(round.display().indexOf(u'*')).unicode() - u'A'; }
    int miss() const
    {
        for (int k = 25; k >= 0; --k) {
            if (!round.word().contains(QChar(u'A' + k)) && round.playable(k))
                return k;
        }
        return -1;
    }
    QString playable() const
    {
        QString flags;
        for (int k = 0; k < 26; ++k)
            flags += round.playable(k) ? u'1' : u'0';
        return flags;
    }
};
}

class TestRound : public QObject {
    Q_OBJECT
private slots:
    // A word played to its end from a script: h a letter the word holds, m
    // one it lacks (each by the player whose turn it is), t a second.
    void aWordEndsAsItsPlayGoes_data()
    {
        QTest::addColumn<bool>("together");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("solved");
        QTest::addColumn<int>("ranOut");  // the player whose clock ran out: 1, 2, or 0 for none
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        QTest::addColumn<int>("status");
        QTest::newRow("won alone") << false << 0 << "hmhhhh" << true << 0 << 1 << 0 << int(RoundStatus::Kind::Won);
        QTest::newRow("lost alone") << false << 0 << "mmmmmm" << false << 0 << 0 << 0 << int(RoundStatus::Kind::Lost);
        QTest::newRow("out of time alone") << false << 3 << "htt t" << false << 1 << 0 << 0 << int(RoundStatus::Kind::Lost);
        // Player 1 misses, so Player 2 solves it; a lost word costs its player one.
        QTest::newRow("won by Player 2") << true << 0 << "mhhhhh" << true << 0 << 0 << 1 << int(RoundStatus::Kind::Turn);
        QTest::newRow("lost on Player 2's clock") << true << 2 << "mtt" << false << 2 << 0 << -1 << int(RoundStatus::Kind::Turn);
        QTest::newRow("lost by Player 2's sixth miss") << true << 0 << "mmmmmm" << false << 0 << 0 << -1 << int(RoundStatus::Kind::Turn);
    }
    void aWordEndsAsItsPlayGoes()
    {
        QFETCH(bool, together);
        QFETCH(int, limit);
        QFETCH(QString, script);
        QFETCH(bool, solved);
        QFETCH(int, ranOut);
        Table t(u"WORDROP", together, qint16(limit));
        QSignalSpy ended(&t.round, &Round::wordEnded);
        for (const QChar step : script) {
            if (t.round.state() != RoundState::Playing)
                break;
            if (step == u't')
                t.round.tick();
            else if (step != u' ')
                QCOMPARE(t.round.guess(step == u'h' ? t.hit() : t.miss(), t.round.turn()), GuessOutcome::Taken);
        }
        QCOMPARE(t.round.state(), RoundState::WordOver);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.at(0).at(0).toBool(), solved);
        QCOMPARE(t.round.picture(), solved ? PictureWon : PictureLost);
        QCOMPARE(t.round.display(), QStringLiteral("WORDROP"));
        QCOMPARE(t.round.ranOut(Player::One), ranOut == 1);
        QCOMPARE(t.round.ranOut(Player::Two), ranOut == 2);
        QTEST(t.round.score(Player::One), "score1");
        QTEST(t.round.score(Player::Two), "score2");
        QTEST(int(t.round.status().kind), "status");
        QCOMPARE(t.playable(), QString(26, u'0'));
        QCOMPARE(t.round.guess(t.miss() < 0 ? 25 : t.miss(), t.round.turn()), GuessOutcome::Refused);
    }

    // In a game of two a miss passes the turn and a hit keeps it; the other
    // player's letter is refused and changes nothing.
    void theTurnPassesOnAMissOnly()
    {
        Table t(u"WORDROP", true);
        QCOMPARE(t.round.turn(), Player::One);  // the first word after connecting
        QSignalSpy turns(&t.round, &Round::turnChanged);
        QSignalSpy letters(&t.round, &Round::lettersChanged);
        const QString before = t.playable();
        QCOMPARE(t.round.guess(t.hit(), Player::Two), GuessOutcome::OutOfTurn);
        QCOMPARE(t.playable(), before);
        QVERIFY(letters.isEmpty());

        QCOMPARE(t.round.guess(t.hit(), Player::One), GuessOutcome::Taken);
        QVERIFY(turns.isEmpty());
        QCOMPARE(t.round.guess(t.miss(), Player::One), GuessOutcome::Taken);
        QCOMPARE(turns.size(), 1);
        QCOMPARE(t.round.turn(), Player::Two);
        QCOMPARE(t.round.status(), (RoundStatus{.kind = RoundStatus::Kind::Turn, .player = Player::Two}));
        // The hint is no one's to choose.
        QCOMPARE(t.round.guess(t.game.GetHintLetter().at(0).unicode() - u'A', Player::Two), GuessOutcome::Refused);
        QCOMPARE(t.round.guess(t.miss(), Player::Two), GuessOutcome::Taken);
        QCOMPARE(t.round.turn(), Player::One);
    }

    // A pause holds the word as it is: no letter, no second counts, the
    // status says so; resuming gives back the status and the clock where it stood.
    void aPauseMidWordHoldsIt()
    {
        Table t(u"WORDROP", false, 10);
        t.round.tick();
        t.round.tick();
        const RoundStatus counting = t.round.status();
        QCOMPARE(counting.kind, RoundStatus::Kind::Countdown);
        QCOMPARE(counting.secondsLeft, 8);
        const QString letters = t.playable();

        t.round.pause();
        QVERIFY(!t.round.clockRuns());
        QCOMPARE(t.round.status().kind, RoundStatus::Kind::Paused);
        QCOMPARE(t.round.guess(t.hit(), Player::One), GuessOutcome::Refused);
        t.round.tick();
        QCOMPARE(t.round.secondsLeft(Player::One), qint16(8));

        t.round.resume();
        QVERIFY(t.round.clockRuns());
        QCOMPARE(t.round.status(), counting);
        QCOMPARE(t.playable(), letters);
        t.round.tick();
        QCOMPARE(t.round.secondsLeft(Player::One), qint16(7));
        QCOMPARE(t.round.guess(t.hit(), Player::One), GuessOutcome::Taken);
    }

    // Between games the gallows cycle through a word's stages, never the won picture.
    void theGallowsCycleWhileIdle()
    {
        Table t(u"CAT");
        t.round.idle();
        QCOMPARE(t.round.status().kind, RoundStatus::Kind::Welcome);
        QCOMPARE(t.round.displayKind(), DisplayKind::IdlePrompt);
        QList<int> stages;
        for (int i = 0; i < 9; ++i) {
            t.round.tick();
            stages << t.round.picture();
        }
        QCOMPARE(stages, (QList<int>{0, 1, 2, 3, 4, 5, 6, 0, 1}));
    }
};

QTEST_GUILESS_MAIN(TestRound)
#include "test_round.moc"
