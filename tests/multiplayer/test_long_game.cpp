// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players.h"
#include "game/frm_about.h"
#include "game/frm_hangman.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"

#include <QFile>
#include <QRandomGenerator>

namespace {
#ifdef __SANITIZE_ADDRESS__
// The address sanitizer holds freed memory back for a while, so the
// process grows whatever the game does.
constexpr bool memoryTells = false;
#else
constexpr bool memoryTells = true;
#endif

// Words played here; long_game.sh asks for more.
int wordsToPlay()
{
    const int asked = qEnvironmentVariableIntValue("WORDROP_LONG_GAME_WORDS");
    return asked > 0 ? asked : 50;
}

// The process's resident memory, in kB.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

QString randomWord(QRandomGenerator& random)
{
    QString word;
    for (int n = random.bounded(3, 10); n > 0; --n)
        word += QChar(u'A' + random.bounded(26));
    return word;
}

QString scoreLine(int player, qint32 score)
{
    return QStringLiteral("Player %1 : %2").arg(player).arg(score);
}

// Two connected games played word after word: each side guesses at random
// on its own turn, the host's clock runs against a time limit, either side
// pauses behind its About box now and then and chats between words.
struct LongGame : Players {
    BoxWatch watch;
    QRandomGenerator random{7};
    qint32 tally[2] = {0, 0};  // the scores as the words ended
    // What the game went through, for the figures of a long run.
    int guesses[2] = {0, 0};
    int pauses = 0;
    int solved = 0;
    int outOfTime = 0;

    frmHangman& hostMain() { return host.main(); }
    frmHangman& guestMain() { return guest.main(); }
    Turns& turns() { return host.app->turns; }
    bool playing() { return hostMain().GameState == StatePlaying; }

    QString player2Clock()
    {
        const Round& round = host.app->round;
        return round.timeLimit() > 0 ? QString::number(round.secondsLeft(Player::Two)) : QStringLiteral("Off");
    }

    // What the guest shows of the word, its counters, the scores, the turn
    // and the letters, as the host shows it; the guest's clock is the
    // host's second one.
    QString disagreement()
    {
        frmHangman& h = hostMain();
        frmHangman& g = guestMain();
        const QList<std::pair<QString, QString>> pairs = {
            {h.textDisplay->Text(), g.textDisplay->Text()},
            {h.labelCharLeft->Caption(), g.labelCharLeft->Caption()},
            {h.labelTryLeft->Caption(), g.labelTryLeft->Caption()},
            {h.labelAttemptCount->Caption(), g.labelAttemptCount->Caption()},
            {h.labelCorrect->Caption(), g.labelCorrect->Caption()},
            {h.labelPercent->Caption(), g.labelPercent->Caption()},
            {h.StatusText(), g.StatusText()},
            {player2Clock(), g.labelTime->Caption()},
        };
        for (const auto& [atHost, atGuest] : pairs) {
            if (atHost != atGuest)
                return atHost + QStringLiteral(" | ") + atGuest;
        }
        return sameLetters(h, g) ? QString() : QStringLiteral("letters");
    }
    bool agree() { return QTest::qWaitFor([this] { return disagreement().isEmpty(); }); }

    // A random letter not used yet on `side`.
    qint16 anyLetter(frmHangman& side)
    {
        QList<qint16> open;
        for (qint16 i = 0; i < 26; ++i) {
            if (side.cmdLetter[i]->isEnabled())
                open << i;
        }
        return open.isEmpty() ? -1 : open.at(random.bounded(open.size()));
    }

    // The player whose turn it is guesses; the guest once it shows what the
    // host shows, and until the host has taken its guess.
    bool move()
    {
        const bool hostsTurn = turns().turn() == Player::One;
        ++guesses[hostsTurn ? 0 : 1];
        if (hostsTurn) {
            hostMain().cmdLetter_Click(anyLetter(hostMain()));
            return true;
        }
        if (!agree())
            return false;
        const qint16 letter = anyLetter(guestMain());
        guestMain().cmdLetter_Click(letter);
        return QTest::qWaitFor([&] { return !hostMain().cmdLetter[letter]->isEnabled(); });
    }

    // `side` pauses behind its About box; while the guest is paused the host
    // plays on if it is its turn.
    void pauseBehindAbout(GameCopy& side)
    {
        ++pauses;
        answerNextModal(nullptr, [this, &side](QWidget*) {
            if (&side == &guest && playing() && turns().turn() == Player::One)
                hostMain().cmdLetter_Click(anyLetter(hostMain()));
            side.app->about().Unload();
        });
        side.main().mnuHelpAbout_Click();
    }

    // A chat line from a random side; true once the other side's box has shown it.
    bool chatLine(int word)
    {
        const bool fromHost = random.bounded(2) == 0;
        const QString text = QStringLiteral("after word %1").arg(word);
        const qsizetype before = watch.boxes.size();
        chat(fromHost ? host : guest, text);
        return QTest::qWaitFor([&] { return watch.boxes.size() > before; })
               && watch.boxes.last().text == QStringLiteral("Player %1 : ").arg(fromHost ? 1 : 2) + text;
    }

    // One word to its end: guesses, clock ticks and pauses at random.
    bool playWord()
    {
        while (playing()) {
            const int roll = random.bounded(40);
            if (roll == 0) {
                pauseBehindAbout(random.bounded(2) ? host : guest);
            } else if (roll < 14) {
                for (int tick = random.bounded(1, 4); tick > 0 && playing(); --tick)
                    hostMain().timerHang_Timer();
            } else if (!move()) {
                return false;
            }
        }
        const int ended = turns().turn() == Player::One ? 0 : 1;
        const bool won = host.app->game.GetCharsLeft() == 0;
        tally[ended] += won ? 1 : -1;
        solved += won;
        outOfTime += !won && host.app->game.triesLeft() > 0;
        return true;
    }
};
}

// A long game between two copies in one process over loopback: after every
// word both sides show the same, the scores follow the words' outcomes,
// and memory holds still once the game is under way.
class TestLongGame : public QObject {
    Q_OBJECT
private slots:
    void bothSidesAgreeAfterEveryWordAndMemoryHoldsStill()
    {
        const int words = wordsToPlay();
        const int settled = qMax(5, words / 10);  // memory is compared from here to the end
        LongGame game;
        game.host.app->options.TimeCheck = 10;
        game.connect();
        QVERIFY(game.host.app->multiplayer.IsServer && game.guest.app->multiplayer.IsClient);
        game.host.app->game.InitPlayList();
        for (int i = 0; i < words + 10; ++i)
            game.host.app->game.AddWord(QStringView(randomWord(game.random)));
        game.host.app->game.seed(3);
        frmHangman& host = game.hostMain();

        qint64 settledKb = 0;
        for (int word = 1; word <= words; ++word) {
            word == 1 ? host.StartWord() : host.cmdGame_Click();
            QVERIFY(game.playing());
            // Words start with Player 1 and Player 2 in turn.
            QCOMPARE(game.turns().turn(), word % 2 ? Player::One : Player::Two);
            if (word == 1) {  // every window the soak opens, opened once before memory is counted
                game.pauseBehindAbout(game.host);
                game.pauseBehindAbout(game.guest);
            }
            QVERIFY2(game.playWord(), qPrintable(QStringLiteral("word %1: %2").arg(word).arg(game.disagreement())));
            QVERIFY2(game.agree(), qPrintable(QStringLiteral("word %1: %2").arg(word).arg(game.disagreement())));
            QCOMPARE(host.labelAttemptCount->Caption(), QStringLiteral("%1 words attempted").arg(word));
            QCOMPARE(host.labelCorrect->Caption(), scoreLine(1, game.tally[0]));
            QCOMPARE(host.labelPercent->Caption(), scoreLine(2, game.tally[1]));
            QVERIFY2(game.chatLine(word), qPrintable(QString::number(word)));
            if (word == settled)
                settledKb = residentKb();
        }
        const qint64 endKb = residentKb();
        qInfo("%d words: %d solved, %d lost, %d of them out of time; %d guesses by the host, %d by the guest; "
              "%d pauses; %lld chat lines",
              words, game.solved, words - game.solved, game.outOfTime, game.guesses[0], game.guesses[1], game.pauses,
              qint64(game.watch.boxes.size()));
        qInfo("resident memory after word %d: %lld kB; after word %d: %lld kB", settled, settledKb, words, endKb);
        QVERIFY(settledKb > 0);
        if (memoryTells)
            QVERIFY2(endKb - settledKb < 4 * 1024, qPrintable(QString::number(endKb - settledKb)));
    }
};

WORDROP_TEST_MAIN(TestLongGame)
#include "test_long_game.moc"
