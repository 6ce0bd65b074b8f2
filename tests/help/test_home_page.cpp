// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/category_file.h"
#include "common/file_name.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"
#include "tests/support/test_main.h"
#include "tests/support/url_catcher.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
}

class TestHomePage : public QObject {
    Q_OBJECT
private slots:
    // The home page is the manual beside the program: the command asks the
    // desktop to open exactly that file, whatever the folder's name holds.
    void theHomePageIsTheManualBesideTheProgram()
    {
        QTemporaryDir root;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root.path());
        const QString folder = root.filePath(QStringLiteral("my games #1 %20 ?"));
        QVERIFY(QDir().mkpath(folder));
        const QList<QUrl> opened = homePageOpened(folder);
        QCOMPARE(opened.size(), 1);
        const QUrl page = opened.first();
        QVERIFY(page.isLocalFile());
        QCOMPARE(page.toLocalFile(), folder + QStringLiteral("/Help/index.html"));
    }

    // A program folder whose name is not valid text is reached through the
    // process's own link to it; the browser, another program, is handed the
    // manual's real path, spelled from the folder's bytes.
    void theHomePageOfAFolderNamedInBytesIsItsRealPath()
    {
        QTemporaryDir root;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root.path());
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

    // Every link and picture of the page copied beside the program points
    // at something that is there: a file of the page's folder (a picture
    // that loads), or a place on the page itself.
    void everyLinkOfThePageLeadsSomewhere()
    {
        const QDir help(qEnvironmentVariable("WORDROP_BUILD_DIR") + QStringLiteral("/Help"));
        QFile file(help.filePath(QStringLiteral("index.html")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        QStringList ids;
        for (const QRegularExpressionMatch& id : QRegularExpression(QStringLiteral("\\bid=\"([^\"]+)\"")).globalMatch(page))
            ids << id.captured(1);

        const QRegularExpression reference(QStringLiteral("\\b(href|src)=\"([^\"]*)\""));
        qsizetype links = 0;
        for (const QRegularExpressionMatch& link : reference.globalMatch(page)) {
            const QUrl url(link.captured(2));
            ++links;
            QVERIFY2(url.scheme().isEmpty(), qPrintable(link.captured(2) + " is not read offline"));
            if (!url.path().isEmpty()) {
                const QString path = help.filePath(url.path());
                QVERIFY2(QFileInfo(path).isFile(), qPrintable(link.captured(2)));
                if (link.captured(1) == u"src")
                    QVERIFY2(!QImage(path).isNull(), qPrintable(link.captured(2)));
            }
            if (url.hasFragment())
                QVERIFY2(url.path().isEmpty() && ids.contains(url.fragment()), qPrintable(link.captured(2)));
        }
        QVERIFY(links > 0);
        QVERIFY2(!page.contains(QStringLiteral("<script"), Qt::CaseInsensitive), "the page runs no script");
    }

    // The example category of the manual, saved as it says, is a category
    // file that declares exactly the words it holds.
    void theManualsExampleCategoryIsValid()
    {
        QFile file(qEnvironmentVariable("WORDROP_SOURCE_DIR") + QStringLiteral("/Help/index.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch example =
            QRegularExpression(QStringLiteral("<pre>(WORDROP\n.*?)</pre>"), QRegularExpression::DotMatchesEverythingOption)
                .match(QString::fromUtf8(file.readAll()));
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
