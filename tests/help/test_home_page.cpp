// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/category_file.h"
#include "common/file_name.h"
#include "game/frm_hangman.h"
#include "game/help_page.h"
#include "game/wordrop.h"
#include "tests/support/modal.h"
#include "tests/support/settings_folder.h"
#include "tests/support/test_main.h"
#include "tests/support/url_catcher.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// What the desktop is asked to open when the home page is chosen in a game of
// the program folder appPath: nothing, should the main window close on it.
QList<QUrl> homePageOpened(const QString& appPath)
{
    Wordrop app(appPath);
    frmHangman& main = app.hangman();
    main.Load();
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    main.mnuHelpWebHome->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    return main.IsLoaded() ? catcher.opened : QList<QUrl>();
}

// Writes an empty page at path, with the folders it needs.
bool writePage(const QString& path)
{
    QFile page(path);
    return QDir().mkpath(QFileInfo(path).path()) && page.open(QIODevice::WriteOnly);
}

// The manual in each language, by its path inside a program folder.
void manualsTable()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << "en" << "Help/index.html";
    for (const char* language : {"de", "fr", "es"})
        QTest::newRow(language) << language << QStringLiteral("Help/%1/index.html").arg(QLatin1String(language));
}

// The places a page links to within itself.
QStringList idsOf(const QString& page)
{
    QStringList ids;
    for (const QRegularExpressionMatch& id : QRegularExpression(QStringLiteral("\\bid=\"([^\"]+)\"")).globalMatch(page))
        ids << id.captured(1);
    return ids;
}

QString readPage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}

class TestHomePage : public QObject {
    Q_OBJECT
private slots:
    // The home page is the manual beside the program: the command asks the
    // desktop to open exactly that file, whatever the folder's name holds.
    void theHomePageIsTheManualBesideTheProgram()
    {
        QTemporaryDir root;
        useSettingsFolder(root.path());
        const QString folder = root.filePath(QStringLiteral("my games #1 %20 ?"));
        QVERIFY(QDir().mkpath(folder));
        const QList<QUrl> opened = homePageOpened(folder);
        QCOMPARE(opened.size(), 1);
        const QUrl page = opened.first();
        QVERIFY(page.isLocalFile());
        QCOMPARE(page.toLocalFile(), folder + QStringLiteral("/Help/index.html"));
    }

    // Where no program can be started to open the manual (the offscreen
    // platform has no desktop to hand it to), a box says so and names the
    // manual's path, for the player to open it by hand; the game goes on.
    void aManualNothingCanOpenIsNamedInABox()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("needs a platform that opens nothing");
        QTemporaryDir root;
        useSettingsFolder(root.path());
        Wordrop app(root.path());
        frmHangman& main = app.hangman();
        main.Load();
        ModalSeen seen;
        answerNextModal(&seen);
        main.mnuHelpWebHome->trigger();
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Wordrop 3.0"));
        // The last line is the path, in whatever language the box speaks.
        QVERIFY2(seen.text.endsWith(u'\n' + QFileInfo(root.path()).canonicalFilePath() + QStringLiteral("/Help/index.html")),
                 qPrintable(seen.text));
        QVERIFY(main.IsLoaded());
    }

    // A program folder whose name is not valid text is reached through the
    // process's own link to it; the browser, another program, is handed the
    // manual's real path, spelled from the folder's bytes.
    void theHomePageOfAFolderNamedInBytesIsItsRealPath()
    {
        QTemporaryDir root;
        useSettingsFolder(root.path());
        const QByteArray folder = QFile::encodeName(QFileInfo(root.path()).canonicalFilePath()) + "/jeu\xE9";
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        const OpenablePath openable(folder);
        QVERIFY(QDir().mkpath(openable.path() + QStringLiteral("/Help")));
        QFile manual(openable.path() + QStringLiteral("/Help/index.html"));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.close();
        const auto remove = qScopeGuard([&] {
            manual.remove();
            QDir(openable.path()).rmdir(QStringLiteral("Help"));
            ::rmdir(folder.constData());
        });
        const QList<QUrl> opened = homePageOpened(openable.path());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QByteArray::fromPercentEncoding(opened.first().toEncoded()), "file://" + folder + "/Help/index.html");
    }

    // The manual in a language: of the player's languages in their order,
    // the first whose page is in the program's Help folder; English when
    // English comes first or no language has a page.
    void thePageIsInThePlayersFirstLanguageWithAPage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("page");
        const QString english = QStringLiteral("Help/index.html");
        QTest::newRow("de-DE") << QStringList{"de-DE", "de-Latn-DE", "de"} << "Help/de/index.html";
        QTest::newRow("de_DE") << QStringList{"de_DE"} << "Help/de/index.html";
        QTest::newRow("fr then de") << QStringList{"fr", "fr-FR", "de"} << "Help/fr/index.html";
        QTest::newRow("pt-BR then es") << QStringList{"pt-BR", "pt", "es", "es-ES"} << "Help/es/index.html";
        QTest::newRow("it and pt only") << QStringList{"it-IT", "pt"} << english;
        QTest::newRow("en-US before de") << QStringList{"en-US", "en", "de"} << english;
        QTest::newRow("it's folder has no page, then es") << QStringList{"it", "es"} << "Help/es/index.html";
        QTest::newRow("it's folder has no page") << QStringList{"it"} << english;
        QTest::newRow("the C locale") << QStringList{"C"} << english;
        QTest::newRow("none") << QStringList{} << english;
    }

    void thePageIsInThePlayersFirstLanguageWithAPage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, page);
        QTemporaryDir folder;
        for (const char* path : {"Help/index.html", "Help/de/index.html", "Help/fr/index.html", "Help/es/index.html"})
            QVERIFY(writePage(folder.filePath(QLatin1String(path))));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Help/it")));
        QCOMPARE(helpPagePath(folder.path(), uiLanguages), folder.filePath(page));
    }

    // The command opens the page of the languages the system gives the
    // program, decided when the process starts: each run sets LANGUAGE and
    // names the page it leads to in WORDROP_TEST_HELP_PAGE.
    void theHomePageIsInTheSystemsLanguage()
    {
        const QString page = qEnvironmentVariable("WORDROP_TEST_HELP_PAGE");
        if (page.isEmpty())
            QSKIP("run with LANGUAGE and WORDROP_TEST_HELP_PAGE set");
        QTemporaryDir folder;
        useSettingsFolder(folder.path());
        QVERIFY(writePage(folder.filePath(QStringLiteral("Help/index.html"))));
        QVERIFY(writePage(folder.filePath(QStringLiteral("Help/de/index.html"))));
        const QList<QUrl> opened = homePageOpened(folder.path());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toLocalFile(), folder.filePath(page));
    }

    // Every link and picture of each language's page copied beside the
    // program points at something that is there: a file (a picture that
    // loads), or a place on the page itself. Each page says its language and
    // has the places of the English one.
    void everyLinkOfThePageLeadsSomewhere_data() { manualsTable(); }

    void everyLinkOfThePageLeadsSomewhere()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        const QDir build(qEnvironmentVariable("WORDROP_BUILD_DIR"));
        const QString text = readPage(build.filePath(page));
        QVERIFY(!text.isEmpty());
        const QDir folder = QFileInfo(build.filePath(page)).dir();
        const QStringList ids = idsOf(text);
        QCOMPARE(ids, idsOf(readPage(build.filePath(QStringLiteral("Help/index.html")))));
        QVERIFY(text.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
        QVERIFY(text.contains(QStringLiteral("<meta charset=\"utf-8\">")));

        const QRegularExpression reference(QStringLiteral("\\b(href|src)=\"([^\"]*)\""));
        qsizetype links = 0;
        for (const QRegularExpressionMatch& link : reference.globalMatch(text)) {
            const QUrl url(link.captured(2));
            ++links;
            QVERIFY2(url.scheme().isEmpty(), qPrintable(link.captured(2) + " is not read offline"));
            if (!url.path().isEmpty()) {
                const QString path = QDir::cleanPath(folder.filePath(url.path()));
                QVERIFY2(QFileInfo(path).isFile(), qPrintable(link.captured(2)));
                if (link.captured(1) == u"src")
                    QVERIFY2(!QImage(path).isNull(), qPrintable(link.captured(2)));
            }
            if (url.hasFragment())
                QVERIFY2(url.path().isEmpty() && ids.contains(url.fragment()), qPrintable(link.captured(2)));
        }
        QVERIFY(links > 0);
        QVERIFY2(!text.contains(QStringLiteral("<script"), Qt::CaseInsensitive), "the page runs no script");
    }

    // The example category of each manual, saved as it says, is a category
    // file that declares exactly the words it holds.
    void theManualsExampleCategoryIsValid_data() { manualsTable(); }

    void theManualsExampleCategoryIsValid()
    {
        QFETCH(QString, page);
        const QRegularExpressionMatch example =
            QRegularExpression(QStringLiteral("<pre>(WORDROP\n.*?)</pre>"), QRegularExpression::DotMatchesEverythingOption)
                .match(readPage(QDir(qEnvironmentVariable("WORDROP_SOURCE_DIR")).filePath(page)));
        QVERIFY(example.hasMatch());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("example.txt"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(example.captured(1).replace(u'\n', QStringLiteral("\r\n")).toLatin1());
        saved.close();

        QVERIFY(IsCategoryFile(path));
        qint32 declared = 0;
        QStringList words;
        ReadCategoryWords(
            path, [&](qint32 count) { declared = count; },
            [&](QByteArrayView line) { words << QString::fromLatin1(line); });
        QVERIFY(!words.isEmpty());
        QCOMPARE(declared, words.size());
        QVERIFY(words.contains(ReadCategoryHeader(path).Sample));
    }
};

WORDROP_TEST_MAIN(TestHomePage)
#include "test_home_page.moc"
