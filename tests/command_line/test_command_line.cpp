// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/program_run.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
const QByteArray Version = "Wordrop 3.0\n";

const QByteArray Usage =
    "Usage: wordrop [--help | --version | --check FILE...]\n"
    "Wordrop, a word-guessing game of the hangman kind.\n"
    "\n"
    "  --check FILE...  check word lists (category files) and start no game\n"
    "  --help           print this help and exit\n"
    "  --version        print the version and exit\n"
    "\n"
    "Without an option the game starts. The toolkit's own options, such as\n"
    "-platform NAME and -style NAME, are accepted too. See wordrop(6).\n";

// A mistake is one line, then the usage.
QByteArray mistake(const QByteArray& line)
{
    return "wordrop: " + line + '\n' + Usage;
}
}

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Every answer comes without a display: the program decides what it was
    // asked before it looks for one. --help and --version answer on standard
    // output; a mistake is one line and the usage on standard error, status 2.
    // The toolkit's options, with their values, are passed over wherever
    // they stand.
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("help") << QStringList{"--help"} << 0 << Usage << QByteArray();
        QTest::newRow("version") << QStringList{"--version"} << 0 << Version << QByteArray();
        QTest::newRow("the first answer wins") << QStringList{"--version", "--help", "--bogus"} << 0 << Version
                                               << QByteArray();
        QTest::newRow("toolkit options before")
            << QStringList{"-style", "Fusion", "-reverse", "--platform", "xcb", "-stylesheet=a.qss", "--version"} << 0
            << Version << QByteArray();
        QTest::newRow("a toolkit option's value is no option")
            << QStringList{"-qwindowtitle", "--bogus", "--help"} << 0 << Usage << QByteArray();
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QByteArray()
                                        << mistake("unknown option '--bogus'");
        QTest::newRow("unknown short option") << QStringList{"-h"} << 2 << QByteArray()
                                              << mistake("unknown option '-h'");
        QTest::newRow("misspelt after a toolkit option") << QStringList{"-style", "Fusion", "--versoin"} << 2
                                                         << QByteArray() << mistake("unknown option '--versoin'");
        QTest::newRow("help with a value") << QStringList{"--help=all"} << 2 << QByteArray()
                                           << mistake("unknown option '--help=all'");
        QTest::newRow("an argument the game does not take") << QStringList{"Animals.txt"} << 2 << QByteArray()
                                                            << mistake("unexpected argument 'Animals.txt'");
    }
    void answersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const ProgramRun run = runWithoutDisplay(arguments);
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, out);
        QCOMPARE(run.status, status);
    }

    // The toolkit's options reach the toolkit: with none of the display
    // variables set, -platform alone lets the game start, and it makes the
    // player's folder as at every start.
    void toolkitOptionsReachTheToolkit()
    {
        const QTemporaryDir data;
        QProcessEnvironment environment = environmentWithoutDisplay();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), data.filePath(QStringLiteral("config")));
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(builtProgram(), {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
                                    QStringLiteral("Fusion"), QStringLiteral("-reverse")});
        QVERIFY(game.waitForStarted());
        const QString categories = data.filePath(QStringLiteral("wordrop/Categories"));
        QTRY_VERIFY_WITH_TIMEOUT(QDir(categories).exists() || game.state() == QProcess::NotRunning, 30'000);
        QVERIFY2(game.state() == QProcess::Running, game.readAllStandardError().constData());
        game.kill();
        game.waitForFinished();
    }
};

WORDROP_TEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
