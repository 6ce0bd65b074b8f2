// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/options.h"
#include "game/frm_hangman.h"
#include "game/wordrop.h"
#include "tests/support/modal.h"
#include "tests/support/settings_folder.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
// Where the main window stands before the store is read, in twips.
const QPoint Window(1500, 3000);
const QString Store = QStringLiteral("Wordrop 3.0");
// The device a test run as root makes for the store to link to.
const QString DeviceNode = QStringLiteral("null");
}

class TestOptions : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> folder;

    QString storeFile() const { return folder->filePath(QStringLiteral("Wordrop 3.0.conf")); }

    QStringList storedLines() const
    {
        QFile file(storeFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    void write(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, Store);
        for (auto [key, text] : entries)
            store.setValue(QString::fromLatin1(key), QString::fromLatin1(text));
    }

    // Puts at the store's path what `what` names: a pipe, a link to a device,
    // a folder, a link that leads nowhere, or a link to a file elsewhere
    // holding `content`. False if it cannot be made.
    bool makeStore(const QString& what, const QByteArray& content = {})
    {
        const QByteArray path = QFile::encodeName(storeFile());
        if (what == QLatin1String("a pipe"))
            return ::mkfifo(path.constData(), 0600) == 0;
        if (what == QLatin1String("a link to a device")) {
            // Were the link followed on saving, the device would be replaced:
            // as root, one the test makes (another null device), never the
            // system's.
            const QByteArray device = ::geteuid() == 0 ? QFile::encodeName(folder->filePath(DeviceNode)) : "/dev/null";
            if (::geteuid() == 0 && ::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                return false;
            return ::symlink(device.constData(), path.constData()) == 0;
        }
        if (what == QLatin1String("a folder"))
            return QDir().mkdir(storeFile());
        if (what == QLatin1String("a link that leads nowhere"))
            return ::symlink("gone.conf", path.constData()) == 0;
        QFile target(folder->filePath(QStringLiteral("kept/settings.conf")));
        return QDir(folder->path()).mkdir(QStringLiteral("kept")) && target.open(QIODevice::WriteOnly)
            && target.write(content) == content.size() && ::symlink("kept/settings.conf", path.constData()) == 0;
    }

    // What is at the store's path, and where a link there leads.
    QString storeKind() const
    {
        const QByteArray path = QFile::encodeName(storeFile());
        const auto kind = [](const struct stat& found) {
            return S_ISFIFO(found.st_mode) ? QStringLiteral("a pipe")
                : S_ISDIR(found.st_mode)   ? QStringLiteral("a folder")
                : S_ISCHR(found.st_mode)   ? QStringLiteral("a device")
                : S_ISREG(found.st_mode)   ? QStringLiteral("a file")
                                           : QStringLiteral("something else");
        };
        struct stat found{};
        if (::lstat(path.constData(), &found) != 0)
            return QStringLiteral("nothing");
        if (!S_ISLNK(found.st_mode))
            return kind(found);
        return QStringLiteral("a link to ") + (::stat(path.constData(), &found) == 0 ? kind(found) : QStringLiteral("nothing"));
    }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        useSettingsFolder(folder->path());
    }

    // A first run writes the window's position and "0", "0", "1", and the
    // settings then read 0, 0 and true.
    void aFirstRunStoresThePositionAndTheDefaults()
    {
        Options options;
        const StoredPosition position = options.LoadSettings(Window);
        QCOMPARE(options.TimeCheck, qint16(0));
        QCOMPARE(options.MinWordLength, qint16(0));
        QCOMPARE(options.SoundOn, true);
        QCOMPARE(storedLines(), (QStringList{"[Settings]", "Minimum%20Word%20Length=0", "Sound=1", "Time%20Check=0",
                                             "[Startup]", "Left=1500", "Top=3000"}));
        QCOMPARE(position.top, 3000);
        QCOMPARE(position.left, 1500);
    }

    // Each entry stands on its own: one that is missing gets its first-run
    // value, one that cannot be read takes its default, and neither touches
    // the other entries, in memory or in the store. The store is written by
    // hand, as a player would edit it ("3000,5" is a list to the file format).
    void aBadOrMissingEntryLeavesTheOthersAlone_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("line");  // the entry's line in the file; empty leaves it out
        QTest::newRow("Top with a comma") << "Top" << "Top=3000,5";
        QTest::newRow("Top missing") << "Top" << "";
        QTest::newRow("Left not a number") << "Left" << "Left=west";
        QTest::newRow("Time Check with a comma") << "Time Check" << "Time%20Check=30,5";
        QTest::newRow("Time Check beyond 16 bits") << "Time Check" << "Time%20Check=40000";
        QTest::newRow("Time Check missing") << "Time Check" << "";
        QTest::newRow("Minimum Word Length not a number") << "Minimum Word Length" << "Minimum%20Word%20Length=five";
        QTest::newRow("Minimum Word Length empty") << "Minimum Word Length" << "Minimum%20Word%20Length=";
        QTest::newRow("Sound not a truth") << "Sound" << "Sound=loud";
        QTest::newRow("Sound missing") << "Sound" << "";
    }
    void aBadOrMissingEntryLeavesTheOthersAlone()
    {
        QFETCH(QString, key);
        QFETCH(QString, line);
        const QString fileKey = QString(key).replace(u' ', QStringLiteral("%20")) + u'=';
        const QStringList startup = {"Top=4500", "Left=750"};
        const QStringList settings = {"Time%20Check=90", "Minimum%20Word%20Length=5", "Sound=False"};
        const auto section = [&](const QString& name, const QStringList& entries) {
            QString text = u'[' + name + QStringLiteral("]\n");
            for (const QString& entry : entries) {
                const QString written = entry.startsWith(fileKey) ? line : entry;
                if (!written.isEmpty())
                    text += written + u'\n';
            }
            return text;
        };
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((section(QStringLiteral("Startup"), startup) + section(QStringLiteral("Settings"), settings)).toUtf8());
        file.close();

        Options options;
        const StoredPosition position = options.LoadSettings(Window);
        // A missing coordinate is written from the window; a bad one is not applied.
        const auto coordinate = [&](const char* name, qint32 good, qint32 window) -> std::optional<qint32> {
            if (key != QLatin1String(name))
                return good;
            return line.isEmpty() ? std::optional<qint32>(window) : std::nullopt;
        };
        QCOMPARE(position.top, coordinate("Top", 4500, Window.y()));
        QCOMPARE(position.left, coordinate("Left", 750, Window.x()));
        QCOMPARE(options.TimeCheck, qint16(key == QStringLiteral("Time Check") ? 0 : 90));
        QCOMPARE(options.MinWordLength, qint16(key == QStringLiteral("Minimum Word Length") ? 0 : 5));
        QCOMPARE(options.SoundOn, key == QStringLiteral("Sound"));
        const QStringList stored = storedLines();
        for (const QString& entry : startup + settings) {
            if (!entry.startsWith(fileKey))
                QVERIFY2(stored.contains(entry), qPrintable(entry));
        }
    }

    // Stored text is converted: integers rounded with halfway values to the
    // even neighbour, truth words in any case or numbers. Text that cannot be
    // converted, or a number beyond 16 bits, reads as the key's default.
    void storedTextsAreConvertedOrReadAsTheDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");  // a null text leaves the key out
        QTest::addColumn<int>("value");
        const QString time = QStringLiteral("Settings/Time Check");
        const QString length = QStringLiteral("Settings/Minimum Word Length");
        const QString sound = QStringLiteral("Settings/Sound");
        QTest::newRow("time 90") << time << "90" << 90;
        QTest::newRow("time 2.5 to even") << time << "2.5" << 2;
        QTest::newRow("time 3.5 to even") << time << "3.5" << 4;
        QTest::newRow("time -2.5 to even") << time << "-2.5" << -2;
        QTest::newRow("time with blanks") << time << " 45 " << 45;
        QTest::newRow("time with exponent") << time << "1e2" << 100;
        QTest::newRow("time 32767") << time << "32767" << 32767;
        QTest::newRow("time beyond 16 bits") << time << "32768" << 0;
        QTest::newRow("time rounding beyond 16 bits") << time << "32767.5" << 0;
        QTest::newRow("time below 16 bits") << time << "-32769" << 0;
        QTest::newRow("time not a number") << time << "ninety" << 0;
        QTest::newRow("time empty") << time << "" << 0;
        QTest::newRow("length 4") << length << "4" << 4;
        QTest::newRow("length missing") << length << QString() << 0;
        QTest::newRow("length trailing letters") << length << "4x" << 0;
        QTest::newRow("sound True") << sound << "True" << 1;
        QTest::newRow("sound false") << sound << "false" << 0;
        QTest::newRow("sound TRUE") << sound << "TRUE" << 1;
        QTest::newRow("sound 0") << sound << "0" << 0;
        QTest::newRow("sound -1") << sound << "-1" << 1;
        QTest::newRow("sound 0.0") << sound << "0.0" << 0;
        QTest::newRow("sound 2.5") << sound << "2.5" << 1;
        QTest::newRow("sound missing") << sound << QString() << 1;
        QTest::newRow("sound not a truth") << sound << "off" << 1;
    }
    void storedTextsAreConvertedOrReadAsTheDefault()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, value);
        write({{"Startup/Top", "3000"}, {"Startup/Left", "1500"}, {"Settings/Time Check", "7"},
               {"Settings/Minimum Word Length", "3"}, {"Settings/Sound", "False"}});
        {
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, Store);
            if (text.isNull())
                store.remove(key);
            else
                store.setValue(key, text);
        }
        Options options;
        options.LoadSettings(Window);
        const int read = key.endsWith(QStringLiteral("Time Check"))    ? options.TimeCheck
                         : key.endsWith(QStringLiteral("Word Length")) ? options.MinWordLength
                                                                       : int(options.SoundOn);
        QCOMPARE(read, value);
    }

    // A stored position is handed to the window; one that cannot be read is
    // not, and the window stays where it is.
    void aStoredPositionMovesTheWindow_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<std::optional<qint32>>("expected");
        QTest::newRow("whole twips") << "4500" << std::optional<qint32>(4500);
        QTest::newRow("beyond the screen") << "19995" << std::optional<qint32>(19995);
        QTest::newRow("a fraction") << "4500.25" << std::optional<qint32>(4500);
        QTest::newRow("not a number") << "high" << std::optional<qint32>();
        QTest::newRow("beyond 32 bits") << "1e12" << std::optional<qint32>();
    }
    void aStoredPositionMovesTheWindow()
    {
        QFETCH(QString, top);
        QFETCH(std::optional<qint32>, expected);
        write({{"Startup/Top", qPrintable(top)}, {"Startup/Left", "750"}});
        Options options;
        const StoredPosition position = options.LoadSettings(Window);
        QCOMPARE(position.top, expected);
        QCOMPARE(position.left, 750);
    }

    // Saving writes every entry as text: the position, the integers in
    // decimal and the sound as the word True or False; the first run's "1"
    // becomes True.
    void savingWritesTheExactTexts()
    {
        Options options;
        options.LoadSettings(Window);
        options.TimeCheck = 90;
        options.MinWordLength = -4;
        options.SaveSettings({1500, 600});
        QCOMPARE(storedLines(), (QStringList{"[Settings]", "Minimum%20Word%20Length=-4", "Sound=True",
                                             "Time%20Check=90", "[Startup]", "Left=1500", "Top=600"}));
        options.SoundOn = false;
        options.SaveSettings(Window);
        QVERIFY(storedLines().contains(QStringLiteral("Sound=False")));
    }

    // Settings are read and written only where the store's path is, or leads
    // to, a regular file. A pipe, which would hold the start forever, a link
    // to a device, which a save would replace with a file, a folder, or a link
    // to nothing is left as it was, with nothing made beside it: the game
    // starts with the first-run settings, names the path, and keeps nothing,
    // not even the host last joined.
    void aStoreThatIsNoRegularFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("kind");
        for (const char* what : {"a pipe", "a link to a device", "a folder"})
            QTest::newRow(what) << what << what;
        QTest::newRow("a link that leads nowhere") << "a link that leads nowhere" << "a link to nothing";
    }
    void aStoreThatIsNoRegularFileIsLeftAlone()
    {
        QFETCH(QString, what);
        QFETCH(QString, kind);
        QVERIFY(makeStore(what));
        Options options;
        const StoredPosition position = options.LoadSettings(Window);
        QCOMPARE(options.UnusableStore(), storeFile());
        QCOMPARE(options.TimeCheck, qint16(0));
        QCOMPARE(options.MinWordLength, qint16(0));
        QCOMPARE(options.SoundOn, true);
        QCOMPARE(position.top, Window.y());
        QCOMPARE(position.left, Window.x());

        options.TimeCheck = 60;
        options.SaveSettings(Window);
        Options::KeepLastHost(QStringLiteral("192.0.2.7"));
        QCOMPARE(Options::LastHost(), QString());
        QCOMPARE(storeKind(), kind);
        QStringList made = QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        made.removeOne(DeviceNode);
        QCOMPARE(made, QStringList{QStringLiteral("Wordrop 3.0.conf")});
    }

    // A store that is a link to a regular file is read and written through
    // the link, which stays a link.
    void aStoreLinkedToAFileIsReadAndWrittenThroughTheLink()
    {
        QVERIFY(makeStore(QStringLiteral("a link to a file"),
                          "[Startup]\nTop=4500\nLeft=750\n[Settings]\nTime%20Check=90\nSound=False\n"));
        Options options;
        const StoredPosition position = options.LoadSettings(Window);
        QCOMPARE(options.UnusableStore(), QString());
        QCOMPARE(position.top, 4500);
        QCOMPARE(position.left, 750);
        QCOMPARE(options.TimeCheck, qint16(90));
        QCOMPARE(options.SoundOn, false);
        options.MinWordLength = 6;
        options.SaveSettings(Window);
        QCOMPARE(storeKind(), QStringLiteral("a link to a file"));
        QVERIFY(QFileInfo(storeFile()).isSymLink());
        QVERIFY(storedLines().contains(QStringLiteral("Minimum%20Word%20Length=6")));
    }

    // The main window says once, when it first shows, that the settings
    // cannot be kept, and where; it goes on with the first-run settings, and
    // closing it leaves the pipe a pipe.
    void theMainWindowSaysOnceThatTheSettingsCannotBeKept()
    {
        QVERIFY(makeStore(QStringLiteral("a pipe")));
        Wordrop app(folder->path());
        frmHangman& main = app.hangman();
        main.Load();
        QList<ModalSeen> seen(2);
        answerNextModal(&seen[0]);
        main.Show();
        QTRY_VERIFY(seen[0].seen);
        QCOMPARE(seen[0].title, QStringLiteral("Wordrop 3.0"));
        QVERIFY2(seen[0].text.startsWith(storeFile() + QStringLiteral(" is not a regular file")),
                 qPrintable(seen[0].text));
        QCOMPARE(app.options.SoundOn, true);

        answerNextModal(&seen[1], {}, 1000);
        main.Window()->hide();
        main.Show();
        QCoreApplication::processEvents();
        QVERIFY(!seen[1].seen);
        main.Unload();
        QCOMPARE(storeKind(), QStringLiteral("a pipe"));
    }
};

WORDROP_TEST_MAIN(TestOptions)
#include "test_options.moc"
