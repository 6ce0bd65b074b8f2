// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/guest_word.h"

#include <QTest>

namespace {
// The letter flags of an "L:" line: every letter enabled but those given.
GuestWord::Letters enabledBut(const QString& used)
{
    GuestWord::Letters enabled;
    enabled.fill(true);
    for (QChar c : used)
        enabled[c.unicode() - u'A'] = false;
    return enabled;
}

QString chosen(const GuestWord& word)
{
    QString letters;
    for (int k = 0; k < 26; ++k) {
        if (word.chosen(k))
            letters += QChar(u'A' + k);
    }
    return letters;
}
}

class TestGuestWord : public QObject {
    Q_OBJECT
private slots:
    // What a guest learns of a word of CAT from the host's lines: the hint
    // is not chosen; letters disabled during play are; a solved word's
    // last letter comes from the revealed word; a lost word's last wrong
    // letter cannot be known and is left out.
    void aGuestLearnsTheLettersChosen_data()
    {
        QTest::addColumn<bool>("solved");
        QTest::addColumn<QString>("chosenAtTheEnd");
        QTest::newRow("solved") << true << "CTZ";
        QTest::newRow("lost") << false << "CZ";
    }
    void aGuestLearnsTheLettersChosen()
    {
        QFETCH(bool, solved);
        QFETCH(QString, chosenAtTheEnd);
        GuestWord word;
        word.lettersSent(enabledBut({}));
        word.lettersSent(enabledBut("A"));  // the hint
        QVERIFY(!word.shown());
        QVERIFY(word.turnNamed(Player::One));
        QVERIFY(word.shown());
        QCOMPARE(chosen(word), QString());
        word.displaySent("*A*", false);
        word.lettersSent(enabledBut("AZ"));
        QVERIFY(!word.turnNamed(Player::Two));  // the turn passes, the word goes on
        word.lettersSent(enabledBut("ACZ"));
        word.displaySent("CA*", false);
        QCOMPARE(chosen(word), QStringLiteral("CZ"));
        QCOMPARE(word.ended(solved), Player::Two);
        word.displaySent("CAT", false);
        word.lettersSent(enabledBut("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        QCOMPARE(chosen(word), chosenAtTheEnd);
        QVERIFY(word.shown());

        word.lettersSent(enabledBut({}));  // the next word begins: nothing chosen in it
        QCOMPARE(chosen(word), QString());
        word.lettersSent(enabledBut("C"));  // its hint
        QCOMPARE(chosen(word), QString());
        QVERIFY(word.turnNamed(Player::Two));
        word.displaySent("Select New Game on menu to start a new game", true);
        QVERIFY(!word.shown());
        QCOMPARE(word.turn(), std::nullopt);
    }

    // A solved word's last letter is known even where only its accented
    // forms were hidden: É is found by E.
    void aSolvedWordsLastLetterMayBeAnAccentedForm()
    {
        GuestWord word;
        word.lettersSent(enabledBut("L"));
        QVERIFY(word.turnNamed(Player::One));
        word.displaySent("*L*PHANT", false);
        word.lettersSent(enabledBut("AHLNPT"));
        QCOMPARE(word.ended(true), Player::One);
        word.displaySent("ÉLÉPHANT", false);
        QCOMPARE(chosen(word), QStringLiteral("AEHNPT"));
    }

    // The idle gallows at the host shows the lost picture too: with no word
    // in play it ends nothing.
    void aPictureWithNoWordInPlayEndsNothing()
    {
        GuestWord word;
        QCOMPARE(word.ended(false), std::nullopt);
        QVERIFY(!word.shown());
    }
};

QTEST_GUILESS_MAIN(TestGuestWord)
#include "test_guest_word.moc"
