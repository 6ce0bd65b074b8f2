// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/test_main.h"

#include <QFileInfo>
#include <QProcess>

// How the program ends, seen from outside: each test runs ending_child with
// one scenario and reads what it printed and how it exited.
class TestProgramEnd : public QObject {
    Q_OBJECT
private slots:
    void endingTheProgram_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("printed");
        const QString report = QStringLiteral("box: ending_child|Run-time error '11':\n\nDivision by zero");
        // A failure that no guard handles, raised in an event, is reported and
        // ends the program on the spot: no form is unloaded.
        QTest::newRow("unguarded failure in an event") << "failure-in-event" << 1 << QStringList{report};
        // The same holds for a failure while the program starts.
        QTest::newRow("unguarded failure at start") << "failure-at-start" << 1 << QStringList{report};
        // End stops at once, through a guard, without running Form_Unload.
        QTest::newRow("End") << "end" << 0 << QStringList();
        // Closing every visible window does not end the program while a hidden
        // form is loaded; unloading that form does.
        QTest::newRow("last form unloaded") << "last-form" << 0
                                            << QStringList{"Form_Unload", "still running", "event loop ended"};
    }
    void endingTheProgram()
    {
        QFETCH(QString, scenario);
        QFETCH(int, status);
        QFETCH(QStringList, printed);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/ending_child"), {scenario});
        QVERIFY(child.waitForFinished(30'000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(out, printed.isEmpty() ? QString() : printed.join(u'\n') + u'\n');
        QCOMPARE(child.exitCode(), status);
    }

    // The game started where no display can be reached says so in one line
    // and exits with status 1, whether no display is named or the one named
    // cannot be opened.
    void theGameWithoutADisplayEndsWithOneLine_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("printed");
        QString unused;
        for (int n = 190; unused.isEmpty(); ++n) {
            if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                unused = QStringLiteral(":%1").arg(n);
        }
        QTest::newRow("none named") << QString() << "wordrop: no display found (set DISPLAY)\n";
        QTest::newRow("unreachable") << unused << QStringLiteral("wordrop: cannot open display %1\n").arg(unused);
    }
    void theGameWithoutADisplayEndsWithOneLine()
    {
        QFETCH(QString, display);
        QFETCH(QString, printed);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(qEnvironmentVariable("WORDROP_BUILD_DIR") + QStringLiteral("/wordrop"), {});
        QVERIFY(game.waitForFinished(30'000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromLocal8Bit(game.readAllStandardError()), printed);
        QCOMPARE(game.exitCode(), 1);
    }
};

WORDROP_TEST_MAIN(TestProgramEnd)
#include "test_program_end.moc"
