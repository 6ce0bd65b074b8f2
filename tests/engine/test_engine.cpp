// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ansi_text.h"
#include "engine/game.h"
#include "tests/engine/plain_game.h"
#include "tests/support/test_main.h"

#include <QMap>

namespace {
// Hands out the given random numbers in order, then a fixed pseudo-random
// sequence, so that a hint letter is always found in the end.
std::function<double()> numbers(QList<double> values)
{
    return [values, next = qsizetype(0), more = QRandomGenerator(1)]() mutable {
        return next < values.size() ? values[next++] : more.generateDouble();
    };
}

// The random number that makes a draw land on position k (0-based) of a play
// list of the given length.
double aimAt(qint64 k, qint64 length)
{
    return (static_cast<double>(k) + 0.5) / static_cast<double>(length);
}

Game gameOf(const QStringList& lines)
{
    Game game;
    game.InitPlayList();
    for (const QString& line : lines)
        game.AddWord(line);
    return game;
}

// Lines as a category file might hold them: mostly words, with blanks,
// punctuation, accented letters, digits-only lines, empty and overlong lines.
QString randomLine(QRandomGenerator& random)
{
    static const QString alphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz      -'0123456789éßÿ\t");
    const int shape = random.bounded(20);
    int length = shape == 0 ? random.bounded(120, 140) : random.bounded(0, 14);
    QString line;
    for (int i = 0; i < length; ++i)
        line += shape == 1 ? QChar(u'0' + random.bounded(10)) : alphabet[random.bounded(alphabet.size())];
    return line;
}

// Both engines in the same state: same list, same random numbers.
struct Pair {
    Game game;
    PlainGame plain;
    void add(const QString& line) { game.AddWord(line); plain.AddWord(line); }
};
}

class TestEngine : public QObject {
    Q_OBJECT
private slots:
    // A line is upper-cased and loses its outer spaces; empty, blank and
    // overlong lines (judged before cleaning) add nothing.
    void addingALineAppendsTheCleanedWord_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("playList");
        QTest::newRow("127 characters") << QString(127, u'x') << QString(127, u'X') + u'\r';
        QTest::newRow("128 characters") << QString(128, u'x') << QString();
        QTest::newRow("128 with outer spaces") << u' ' + QString(126, u'x') + u' ' << QString();
        QTest::newRow("phrase between spaces") << "  new york  " << "NEW YORK\r";
        QTest::newRow("only spaces") << "   " << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("tabs stay") << "\tcat\t" << "\tCAT\t\r";
        QTest::newRow("one character to one") << "straße à la crème" << "STRAßE À LA CRÈME\r";
    }
    void addingALineAppendsTheCleanedWord()
    {
        QFETCH(QString, line);
        QFETCH(QString, playList);
        Game game = gameOf({"first"});
        game.AddWord(line);
        QCOMPARE(game.PlayList(), "FIRST\r" + playList);
    }

    // Every character position of the list, carriage returns included, is
    // equally likely, so with words of 3, 5 and 2 letters the chances are
    // 4/13, 6/13 and 3/13; the words left keep their order.
    void drawsFavourLongWordsByTheirShareOfPositions()
    {
        const Game start = gameOf({"cat", "house", "go"});
        QCOMPARE(start.PlayList(), "CAT\rHOUSE\rGO\r");
        const QMap<QString, QString> rest = {
            {"CAT", "HOUSE\rGO\r"}, {"HOUSE", "CAT\rGO\r"}, {"GO", "CAT\rHOUSE\r"}};
        QMap<QString, int> positions;
        for (int k = 0; k < 13; ++k) {
            Game game = start;
            game.setRandomSource(numbers({aimAt(k, 13)}));
            QVERIFY(game.NextWord(0));
            ++positions[game.GetWord()];
            QCOMPARE(game.PlayList(), rest[game.GetWord()]);
        }
        QCOMPARE(positions, (QMap<QString, int>{{"CAT", 4}, {"HOUSE", 6}, {"GO", 3}}));
    }

    // Words below the minimum length are removed when drawn and never come
    // back; once only such words are left, they are used up and the list ends.
    void tooShortWordsAreDroppedForGood_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("left");
        QTest::newRow("long word first") << QList<double>{aimAt(6, 13)} << "CAT\rGO\r";
        QTest::newRow("short words first")
            << QList<double>{aimAt(0, 13), aimAt(7, 9), aimAt(0, 6)} << "";
        QTest::newRow("one short word first") << QList<double>{aimAt(12, 13), aimAt(5, 10)} << "CAT\r";
    }
    void tooShortWordsAreDroppedForGood()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QString, left);
        Game game = gameOf({"cat", "house", "go"});
        game.setRandomSource(numbers(draws));
        QVERIFY(game.NextWord(4));
        QCOMPARE(game.GetWord(), "HOUSE");
        QCOMPARE(game.PlayList(), left);
        QVERIFY(!game.NextWord(4));
        QCOMPARE(game.PlayList(), "");
        QCOMPARE(game.GetWordsDrawn(), 1);
    }

    // A word starts with every non-letter shown and the hint letter revealed
    // wherever it occurs; the count of hidden characters follows.
    void aWordStartsWithItsNonLettersAndHintShown_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("hintPosition");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("charsLeft");
        QTest::newRow("hyphen") << "WELL-DONE" << 0 << "W" << "W***-****" << 7;
        QTest::newRow("space") << "NEW YORK" << 0 << "N" << "N** ****" << 6;
        QTest::newRow("apostrophe") << "DON'T" << 0 << "D" << "D**'*" << 3;
        QTest::newRow("accented letter") << "CAFÉ" << 0 << "C" << "C***" << 3;
        QTest::newRow("hint occurs three times") << "BANANA" << 1 << "A" << "*A*A*A" << 3;
        QTest::newRow("one repeated letter") << "AAAA" << 2 << "A" << "AAAA" << 0;
    }
    void aWordStartsWithItsNonLettersAndHintShown()
    {
        QFETCH(QString, word);
        QFETCH(int, hintPosition);
        QFETCH(QString, hint);
        QFETCH(QString, mask);
        QFETCH(int, charsLeft);
        Game game = gameOf({word});
        game.setRandomSource(numbers({0.0, aimAt(hintPosition, word.size())}));
        QVERIFY(game.NextWord(0));
        QCOMPARE(game.GetWord(), word);
        QCOMPARE(game.GetHintLetter(), hint);
        QCOMPARE(game.GetMaskedWord(), mask);
        QCOMPARE(game.GetCharsLeft(), charsLeft);
        QCOMPARE(game.GetWrongGuesses(), 0);
    }

    // The hint is drawn again until it lands on a letter.
    void theHintNeverFallsOnANonLetter()
    {
        Game game = gameOf({"Þ-B"});
        game.setRandomSource(numbers({0.0, aimAt(0, 3), aimAt(1, 3), aimAt(2, 3)}));
        QVERIFY(game.NextWord(0));
        QCOMPARE(game.GetHintLetter(), "B");
        QCOMPARE(game.GetMaskedWord(), "Þ-B");
    }

    // A guess reveals every occurrence of its letter, compared exactly; a
    // miss counts a wrong guess and changes nothing else.
    void aGuessRevealsEveryOccurrenceOrCountsAMiss_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("charsLeft");
        QTest::addColumn<int>("wrong");
        QTest::newRow("hit twice") << QChar(u'N') << true << "B*N*N*" << 3 << 0;
        QTest::newRow("miss") << QChar(u'Z') << false << "B*****" << 5 << 1;
        QTest::newRow("lower case misses") << QChar(u'n') << false << "B*****" << 5 << 1;
    }
    void aGuessRevealsEveryOccurrenceOrCountsAMiss()
    {
        QFETCH(QChar, letter);
        QFETCH(bool, hit);
        QFETCH(QString, mask);
        QFETCH(int, charsLeft);
        QFETCH(int, wrong);
        Game game = gameOf({"banana"});
        game.setRandomSource(numbers({0.0, 0.0}));
        QVERIFY(game.NextWord(0));
        QCOMPARE(game.GuessLetter(letter), hit);
        QCOMPARE(game.GetMaskedWord(), mask);
        QCOMPARE(game.GetCharsLeft(), charsLeft);
        QCOMPARE(game.GetWrongGuesses(), wrong);
    }

    // A letter with a mark, and Æ, Œ and ß, is hidden like its base letter
    // and found with it, shown as written; the hint drawn on such a form
    // is its base letter. Letters that are their own (Þ) stay shown, and a
    // word of A to Z alone plays as it always did.
    void accentedLettersAreFoundByTheirBaseLetter_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("hintPosition");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("charsLeft");
        QTest::addColumn<int>("wrong");
        QTest::newRow("all forms of one letter") << "éléphant" << 1 << "L" << "E" << "ÉLÉ*****" << 5 << 0;
        QTest::newRow("solved through its accents") << "éléphant" << 1 << "L" << "EPHANT" << "ÉLÉPHANT" << 0 << 0;
        QTest::newRow("plain and accented mixed") << "crème brûlée" << 0 << "C" << "EU" << "C*È*E **Û*ÉE" << 5 << 0;
        QTest::newRow("hint on an accented form") << "Noël" << 2 << "E" << "" << "**Ë*" << 3 << 0;
        QTest::newRow("hint reveals plain and accented") << "élevé" << 0 << "E" << "" << "É*E*É" << 2 << 0;
        QTest::newRow("umlauts") << "Bär Öl Über" << 0 << "B" << "AOU" << "BÄ* Ö* ÜB**" << 4 << 0;
        QTest::newRow("ñ and ç") << "Señor garçon" << 0 << "S" << "NC" << "S*Ñ** ***Ç*N" << 7 << 0;
        QTest::newRow("ß hidden") << "Straße" << 1 << "T" << "" << "*T****" << 5 << 0;
        QTest::newRow("ß by S") << "Straße" << 1 << "T" << "S" << "ST**ß*" << 3 << 0;
        QTest::newRow("Æ hidden") << "Cæsar" << 0 << "C" << "S" << "C*S**" << 3 << 0;
        QTest::newRow("Æ by A") << "Cæsar" << 0 << "C" << "A" << "CÆ*A*" << 2 << 0;
        QTest::newRow("Œ by O") << "cœur" << 0 << "C" << "O" << "CŒ**" << 2 << 0;
        QTest::newRow("ÿ upper-cased, by Y") << "l'haÿ" << 0 << "L" << "Y" << "L'**Ÿ" << 2 << 0;
        QTest::newRow("Š and Ž") << "Šibenik Žiri" << 2 << "B" << "SZ" << "Š*B**** Ž***" << 8 << 0;
        QTest::newRow("a letter of its own stays shown") << "Þór" << 1 << "O" << "" << "ÞÓ*" << 1 << 0;
        QTest::newRow("a miss") << "été" << 1 << "T" << "A" << "*T*" << 2 << 1;
        QTest::newRow("English unchanged") << "banana" << 1 << "A" << "N" << "*ANANA" << 1 << 0;
    }
    void accentedLettersAreFoundByTheirBaseLetter()
    {
        QFETCH(QString, line);
        QFETCH(int, hintPosition);
        QFETCH(QString, hint);
        QFETCH(QString, guesses);
        QFETCH(QString, mask);
        QFETCH(int, charsLeft);
        QFETCH(int, wrong);
        Game game = gameOf({line});
        game.setRandomSource(numbers({0.0, aimAt(hintPosition, line.size())}));
        QVERIFY(game.NextWord(0));
        QCOMPARE(game.GetHintLetter(), hint);
        for (const QChar letter : guesses)
            game.GuessLetter(letter);
        QCOMPARE(game.GetMaskedWord(), mask);
        QCOMPARE(game.GetCharsLeft(), charsLeft);
        QCOMPARE(game.GetWrongGuesses(), wrong);
        QCOMPARE(game.GetWord(), ansiUpper(line));
    }

    // A word without any letter A to Z could offer no hint: it is dropped
    // when drawn, like a word that is too short, and never played.
    void aWordWithoutLettersIsDropped()
    {
        for (int k = 0; k < 12; ++k) {
            Game game = gameOf({"2024", "cat", "42"});
            game.setRandomSource(numbers({aimAt(k, 12)}));
            QVERIFY(game.NextWord(0));
            QCOMPARE(game.GetWord(), "CAT");
            QVERIFY(!game.NextWord(0));
            QCOMPARE(game.GetWordsDrawn(), 1);
        }
    }

    // Once the list runs out there is no word any more, but the mask and the
    // counters of the last word stay for the window to show.
    void anExhaustedListLeavesTheLastMaskButNoWord()
    {
        Game game = gameOf({"dog"});
        game.setRandomSource(numbers({0.0, 0.0}));
        QVERIFY(game.NextWord(0));
        QVERIFY(!game.GuessLetter(u'X'));
        QVERIFY(!game.NextWord(0));
        QCOMPARE(game.GetWord(), "");
        QCOMPARE(game.GetMaskedWord(), "D**");
        QCOMPARE(game.GetHintLetter(), "D");
        QCOMPARE(game.GetCharsLeft(), 2);
        QCOMPARE(game.GetWrongGuesses(), 1);
        QCOMPARE(game.GetWordsDrawn(), 1);
    }

    // A new play list starts empty; the count of words drawn is kept until
    // it is reset on its own.
    void initPlayListEmptiesTheListButKeepsTheWordsDrawn()
    {
        Game game = gameOf({"dog", "cat"});
        QVERIFY(game.NextWord(0));
        game.InitPlayList();
        QCOMPARE(game.PlayList(), "");
        QVERIFY(!game.NextWord(0));
        QCOMPARE(game.GetWordsDrawn(), 1);
        game.ResetWordsDrawn();
        QCOMPARE(game.GetWordsDrawn(), 0);
    }

    // Aimed at each position of a list that has already lost some words,
    // carriage returns included, the engine takes the same word as the plain
    // algorithm and leaves the same list.
    void everyPositionDrawsWhatThePlainAlgorithmDraws()
    {
        QRandomGenerator random(7);
        Pair start;
        start.game.seed(11);
        start.plain.seed(11);
        for (int i = 0; i < 60; ++i)
            start.add(randomLine(random));
        for (int i = 0; i < 15; ++i) {
            start.game.NextWord(0);
            start.plain.NextWord(0);
        }
        const QString list = start.plain.PlayList();
        QCOMPARE(start.game.PlayList(), list);
        QVERIFY(list.count(u'\r') > 30);
        for (qsizetype k = 0; k < list.size(); ++k) {
            Pair pair = start;
            pair.game.setRandomSource(numbers({aimAt(k, list.size())}));
            pair.plain.setRandomSource(numbers({aimAt(k, list.size())}));
            QCOMPARE(pair.game.NextWord(0), pair.plain.NextWord(0));
            QCOMPARE(pair.game.GetWord(), pair.plain.GetWord());
            QCOMPARE(pair.game.PlayList(), pair.plain.PlayList());
        }
    }

    // Whole games with random lists, words added between draws and random
    // minimum lengths: the same random numbers give the same words in the
    // same order, with the same masks, hints and counters.
    void randomGamesPlayLikeThePlainAlgorithm()
    {
        QRandomGenerator random(2024);
        for (quint32 seed = 1; seed <= 200; ++seed) {
            Pair pair;
            pair.game.InitPlayList();
            pair.game.seed(seed);
            pair.plain.seed(seed);
            const int lines = random.bounded(0, 300);
            for (int i = 0; i < lines; ++i)
                pair.add(randomLine(random));
            for (bool more = true; more;) {
                if (random.bounded(8) == 0)
                    pair.add(randomLine(random));
                const auto minLength = static_cast<qint16>(random.bounded(0, 12));
                more = pair.game.NextWord(minLength);
                QCOMPARE(more, pair.plain.NextWord(minLength));
                QCOMPARE(pair.game.GetWord(), pair.plain.GetWord());
                QCOMPARE(pair.game.GetMaskedWord(), pair.plain.GetMaskedWord());
                QCOMPARE(pair.game.GetHintLetter(), pair.plain.GetHintLetter());
                QCOMPARE(pair.game.GetCharsLeft(), pair.plain.GetCharsLeft());
                QCOMPARE(pair.game.GetWordsDrawn(), pair.plain.GetWordsDrawn());
                QCOMPARE(pair.game.PlayList(), pair.plain.PlayList());
            }
        }
    }
};

WORDROP_TEST_MAIN(TestEngine)
#include "test_engine.moc"
