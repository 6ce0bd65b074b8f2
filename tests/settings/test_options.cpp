// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/options.h"
#include "tests/support/test_main.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {
// Where the main window stands before the store is read, in twips.
const QPoint Window(1500, 3000);
const QString Store = QStringLiteral("Wordrop 3.0");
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

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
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
};

WORDROP_TEST_MAIN(TestOptions)
#include "test_options.moc"
