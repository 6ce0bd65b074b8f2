// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/category_folders.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QTemporaryDir>

class TestCategoryFolders : public QObject {
    Q_OBJECT
private slots:
    // The player's language comes first, English next for everyone, then
    // the other languages by their codes. A language is a sub-folder named
    // by its code, shipped or the player's own; no other folder is one. A
    // language the game has no lists in is passed over for the next the
    // player reads, as the manual's language is; English before it wins.
    void thePlayersLanguageComesFirstThenEnglish_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("ownFolders");
        QTest::addColumn<QStringList>("order");
        const QStringList none;
        QTest::newRow("English") << QStringList{"en-US"} << none << QStringList{"", "de", "es", "fr"};
        QTest::newRow("no language") << QStringList{"C"} << none << QStringList{"", "de", "es", "fr"};
        QTest::newRow("German") << QStringList{"de-DE", "de"} << none << QStringList{"de", "", "es", "fr"};
        QTest::newRow("French, written with an underscore") << QStringList{"fr_CA"} << none
                                                            << QStringList{"fr", "", "de", "es"};
        QTest::newRow("Italian, then Spanish") << QStringList{"it", "es"} << none << QStringList{"es", "", "de", "fr"};
        QTest::newRow("English before German") << QStringList{"en", "de"} << none
                                               << QStringList{"", "de", "es", "fr"};
        QTest::newRow("the player's own language") << QStringList{"it", "es"} << QStringList{"it"}
                                                   << QStringList{"it", "", "de", "es", "fr"};
        QTest::newRow("the player's own folder of a shipped language") << QStringList{"de"} << QStringList{"de"}
                                                                       << QStringList{"de", "", "es", "fr"};
        QTest::newRow("folders that name no language") << QStringList{"en"} << QStringList{"en", "DE", "Old", "d", "deu1"}
                                                       << QStringList{"", "de", "es", "fr"};
    }
    void thePlayersLanguageComesFirstThenEnglish()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, ownFolders);
        QFETCH(QStringList, order);
        QTemporaryDir shipped;
        QTemporaryDir own;
        for (const char* language : {"fr", "de", "es"})
            QVERIFY(QDir(shipped.path()).mkdir(QString::fromLatin1(language)));
        for (const QString& folder : ownFolders)
            QVERIFY(QDir(own.path()).mkdir(folder));
        const QString shippedPath = shipped.path() + u'/';
        const QString ownPath = own.path() + u'/';

        QStringList languages;
        for (const CategoryFolders& folders : categoryFolders(shippedPath, ownPath, uiLanguages)) {
            languages << folders.language;
            const QString sub = folders.language.isEmpty() ? QString() : folders.language + u'/';
            QCOMPARE(folders.shipped, shippedPath + sub);
            QCOMPARE(folders.own, ownPath + sub);
        }
        QCOMPARE(languages, order);
    }
};

WORDROP_TEST_MAIN(TestCategoryFolders)
#include "test_category_folders.moc"
