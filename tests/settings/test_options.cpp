#include "settings/options.h"
#include "tests/support/test_main.h"
#include "ui/form.h"
#include "ui/twips.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {
// A bare window whose position the settings carry.
class Window : public Form {
public:
    using Form::Form;

protected:
    QWidget* build() override
    {
        auto* widget = new QWidget;
        widget->setGeometry(twipsToPixels(1500), twipsToPixels(3000), 200, 100);
        return widget;
    }
};

const QString Store = QStringLiteral("Wordrop 3.0");
}

class TestOptions : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> folder;
    FormSet forms;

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
        Window window(forms);
        Options options;
        options.LoadSettings(window);
        QCOMPARE(options.TimeCheck, qint16(0));
        QCOMPARE(options.MinWordLength, qint16(0));
        QCOMPARE(options.SoundOn, true);
        QCOMPARE(storedLines(), (QStringList{"[Settings]", "Minimum%20Word%20Length=0", "Sound=1", "Time%20Check=0",
                                             "[Startup]", "Left=1500", "Top=3000"}));
        QCOMPARE(window.Top(), 3000);
        QCOMPARE(window.Left(), 1500);
    }

    // A store with the settings but no "Top" is a first run too: an earlier
    // time limit and word length are overwritten.
    void aStoreWithoutTopIsTreatedAsAFirstRun()
    {
        write({{"Settings/Time Check", "90"}, {"Settings/Minimum Word Length", "5"}, {"Settings/Sound", "False"},
               {"Startup/Left", "600"}});
        Window window(forms);
        Options options;
        options.LoadSettings(window);
        QCOMPARE(options.TimeCheck, qint16(0));
        QCOMPARE(options.MinWordLength, qint16(0));
        QCOMPARE(options.SoundOn, true);
        QVERIFY(storedLines().contains(QStringLiteral("Left=1500")));
        QVERIFY(storedLines().contains(QStringLiteral("Sound=1")));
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
        Window window(forms);
        Options options;
        options.LoadSettings(window);
        const int read = key.endsWith(QStringLiteral("Time Check"))    ? options.TimeCheck
                         : key.endsWith(QStringLiteral("Word Length")) ? options.MinWordLength
                                                                       : int(options.SoundOn);
        QCOMPARE(read, value);
    }

    // A stored position moves the window there; one that cannot be read
    // leaves the window where it is.
    void aStoredPositionMovesTheWindow_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<int>("expected");
        QTest::newRow("whole twips") << "4500" << 4500;
        QTest::newRow("beyond the screen") << "19995" << 19995;
        QTest::newRow("a fraction") << "4500.25" << 4500;
        QTest::newRow("not a number") << "high" << 3000;
        QTest::newRow("beyond 32 bits") << "1e12" << 3000;
    }
    void aStoredPositionMovesTheWindow()
    {
        QFETCH(QString, top);
        QFETCH(int, expected);
        write({{"Startup/Top", qPrintable(top)}, {"Startup/Left", "750"}});
        Window window(forms);
        Options options;
        options.LoadSettings(window);
        QCOMPARE(window.Top(), expected);
        QCOMPARE(window.Left(), 750);
    }

    // Saving writes every entry as text: the position, the integers in
    // decimal and the sound as the word True or False; the first run's "1"
    // becomes True.
    void savingWritesTheExactTexts()
    {
        Window window(forms);
        Options options;
        options.LoadSettings(window);
        options.TimeCheck = 90;
        options.MinWordLength = -4;
        window.SetTop(600);
        options.SaveSettings(window);
        QCOMPARE(storedLines(), (QStringList{"[Settings]", "Minimum%20Word%20Length=-4", "Sound=True",
                                             "Time%20Check=90", "[Startup]", "Left=1500", "Top=600"}));
        options.SoundOn = false;
        options.SaveSettings(window);
        QVERIFY(storedLines().contains(QStringLiteral("Sound=False")));
    }
};

WORDROP_TEST_MAIN(TestOptions)
#include "test_options.moc"
