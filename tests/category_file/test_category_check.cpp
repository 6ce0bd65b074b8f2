// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "category_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <fstream>

namespace {
ProgramRun check(const QStringList& files, const QString& folder)
{
    return runWithoutDisplay(QStringList{QStringLiteral("--check")} + files, folder);
}

const QString EndsEarly = QStringLiteral("; a category file starts with ten header lines");
const QString Signature =
    QStringLiteral("line 1: expected the signature WORDROP, in capitals and alone on the line; found ");

// Every byte as an octal escape of printf(1), which the shell turns back
// into the bytes.
QByteArray octal(const QByteArray& bytes)
{
    QByteArray out;
    for (const char byte : bytes)
        out += "\\0" + QByteArray::number(uchar(byte), 8).rightJustified(3, '0');
    return out;
}

const QString Count =
    QStringLiteral("line 8: expected the number of words, a number other than 0 at the start of the line; found ");
}

class TestCategoryCheck : public QObject {
    Q_OBJECT
    FixtureFolder dir;

private slots:
    // Each file gets one line: "ok" with the words the game would load and
    // the count it declares, or the first line that keeps it out of the
    // game and what that line should have been. Only a category file
    // checks out with status 0.
    void eachFileIsReportedOnOneLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("status");
        const QByteArray longest(127, 'y');
        QTest::newRow("words as declared") << header() + "one\r\ntwo\r\nthree\r\n" << "ok: 3 words (declared 3)" << 0;
        QTest::newRow("one word") << header("WORDROP", "1") + "one" << "ok: 1 word (declared 1)" << 0;
        QTest::newRow("header only") << header() << "ok: 0 words (declared 3)" << 0;
        // Empty lines, lines of blanks and lines of 128 characters or more
        // add no word; outer blanks do not matter.
        QTest::newRow("words the game keeps")
            << header("WORDROP", "6") + "  new york  \r\n\r\n   \r\n" + QByteArray(128, 'x') + "\r\n" + longest
                   + "\r\ncaf\xe9\r\n"
            << "ok: 3 words (declared 6)" << 0;
        QTest::newRow("count rounded to even") << header("WORDROP", "10.5") << "ok: 0 words (declared 10)" << 0;
        QTest::newRow("count and a word") << header("WORDROP", "25 words") << "ok: 0 words (declared 25)" << 0;
        QTest::newRow("carriage returns only") << header().replace("\r\n", "\r") + "a\rb" << "ok: 2 words (declared 3)"
                                               << 0;
        // Lines end as any editor writes them, a line feed alone included,
        // mixed too; a line feed then a carriage return leave an empty line.
        QTest::newRow("line feeds only") << header().replace("\r\n", "\n") + "a\nb\nc\n" << "ok: 3 words (declared 3)"
                                         << 0;
        QTest::newRow("line feeds after the header") << header() + "a\nb\nc\n" << "ok: 3 words (declared 3)" << 0;
        QTest::newRow("all three mixed") << "WORDROP\rTitle\n" + header().sliced(header().indexOf("Author"))
                                                + "one\r\ntwo\nthree\r"
                                         << "ok: 3 words (declared 3)" << 0;
        QTest::newRow("line feed ending the file") << header() + "one\r\ntwo\n" << "ok: 2 words (declared 3)" << 0;
        QTest::newRow("line feed past the longest word") << header() + QByteArray(130, 'x') + "\nb\nc"
                                                         << "ok: 2 words (declared 3)" << 0;
        QTest::newRow("line feed, then carriage return") << header() + "a\n\rb" << "ok: 2 words (declared 3)" << 0;

        QTest::newRow("empty") << QByteArray() << "the file is empty" + EndsEarly << 1;
        QTest::newRow("ends after nine lines") << header().first(header().lastIndexOf("Reserved"))
                                               << "the file ends after line 9" + EndsEarly << 1;
        QTest::newRow("lower-case signature") << header("wordrop") << Signature + "\"wordrop\"" << 1;
        QTest::newRow("signature and a blank") << header("WORDROP ") << Signature + "\"WORDROP \"" << 1;
        QTest::newRow("signature after a tab") << header("\tWORDROP") << Signature + "\"?WORDROP\"" << 1;
        QTest::newRow("long first line cut short") << header(QByteArray(50, 'w'))
                                                   << Signature + '"' + QString(40, u'w') + "...\"" << 1;
        QTest::newRow("UTF-8 with its mark")
            << header("\xEF\xBB\xBFWORDROP")
            << "line 1: starts with the byte order mark of UTF-8 text; save the file as Windows-1252 text" << 1;
        QTest::newRow("count 0") << header("WORDROP", "0") << Count + "\"0\"" << 1;
        QTest::newRow("count of letters") << header("WORDROP", "many") << Count + "\"many\"" << 1;
        QTest::newRow("count empty") << header("WORDROP", "") << Count + "\"\"" << 1;
        QTest::newRow("title past 64 KiB")
            << "WORDROP\r\n" + QByteArray(64 * 1024 + 1, 't') + header().sliced(header().indexOf("\r\nAuthor"))
            << "line 2: longer than 65536 bytes, the most a header line may hold" << 1;
        // The first fault in file order is the one reported, whatever the
        // line ends.
        QTest::newRow("signature before line feeds") << "wordrop\r\n" + header().sliced(9).replace("\r\n", "\n")
                                                     << Signature + "\"wordrop\"" << 1;
        QTest::newRow("lower-case signature, line feeds only") << header("wordrop").replace("\r\n", "\n")
                                                               << Signature + "\"wordrop\"" << 1;
        QTest::newRow("a list without a header, line feeds only") << "WORDROP\n" + QByteArray("word\n").repeated(20'000)
                                                                  << Count + "\"word\"" << 1;
        QTest::newRow("another kind of text") << QByteArray("name: value\nother: value\n")
                                              << Signature + "\"name: value\"" << 1;
        QTest::newRow("count before a line feed") << header("WORDROP", "many\n3") << Count + "\"many\"" << 1;
    }
    void eachFileIsReportedOnOneLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, report);
        QFETCH(int, status);
        const QString path = dir.write(QStringLiteral("list.txt"), bytes);
        const ProgramRun run = check({path}, dir.path());
        QCOMPARE(run.out, (path + ": " + report + '\n').toUtf8());
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, QByteArray());
    }

    // What is no file at all is named as such.
    void whatIsNoFileIsSaidSo_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("report");
        QTest::newRow("missing") << "no such list.txt" << "no such file";
        QTest::newRow("folder") << "." << "not a regular file";
        QTest::newRow("device") << "/dev/zero" << "not a regular file";
    }
    void whatIsNoFileIsSaidSo()
    {
        QFETCH(QString, path);
        QFETCH(QString, report);
        const ProgramRun run = check({path}, dir.path());
        QCOMPARE(run.out, (path + ": " + report + '\n').toUtf8());
        QCOMPARE(run.status, 1);
    }

    // Several files are reported in the order given, each under the name it
    // was given by; one bad file makes the status 1, and only all good
    // files make it 0.
    void severalFilesInTheOrderGiven()
    {
        const QString good = QStringLiteral("Café list.txt");
        dir.write(good, header("WORDROP", "2") + "one\r\ntwo\r\n");
        const QString bad = QStringLiteral("bad.txt");
        dir.write(bad, header("WORDROP", "none"));
        const QString other = dir.write(QStringLiteral("other.txt"), header());

        const ProgramRun mixed = check({good, bad, other}, dir.path());
        QCOMPARE(mixed.out, (good + ": ok: 2 words (declared 2)\n" + bad + ": " + Count + "\"none\"\n" + other
                             + ": ok: 0 words (declared 3)\n")
                                .toUtf8());
        QCOMPARE(mixed.status, 1);

        const ProgramRun allGood = check({other, good}, dir.path());
        QCOMPARE(allGood.out, (other + ": ok: 0 words (declared 3)\n" + good + ": ok: 2 words (declared 2)\n").toUtf8());
        QCOMPARE(allGood.status, 0);
    }

    // With nothing to check, it says how it is used, and fails.
    void noFileToCheckShowsTheUsage()
    {
        const ProgramRun run = check({}, dir.path());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray("usage: wordrop --check FILE...\n"));
        QCOMPARE(run.status, 2);
    }

    // A name need not be valid text: the file is found by the bytes it was
    // given as, the way the game lists and loads it, and the name is shown
    // as given. The shell hands such names over, as in `--check *`; the
    // folder holds that one file.
    void namesThatAreNotTextAreChecked()
    {
        const QTemporaryDir folder;
        const QByteArray name = "Caf\xe9 list.txt";
        std::ofstream(QFile::encodeName(folder.path()).toStdString() + '/' + name.toStdString(), std::ios::binary)
            << (header("WORDROP", "2") + "one\r\ntwo\r\n").toStdString();
        const QString script = QStringLiteral("exec \"$0\" --check * \"$(printf 'gone\\351.txt')\"");
        const ProgramRun run =
            runWithoutDisplay({QStringLiteral("-c"), script, builtProgram()}, folder.path(), QStringLiteral("/bin/sh"));
        QCOMPARE(run.out, name + ": ok: 2 words (declared 2)\n" + "gone\xe9.txt: no such file\n");
        QCOMPARE(run.status, 1);
    }

    // A name is printed as given but for control characters, which a
    // terminal would act on: each of their bytes is written \xHH, and a
    // backslash \\, so that no name reads as another.
    void controlCharactersInANameArePrintedEscaped_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("printed");
        QTest::newRow("escape sequence") << QByteArray("\x1b[2J\x1b]0;title\x07.txt")
                                         << QByteArray("\\x1b[2J\\x1b]0;title\\x07.txt");
        QTest::newRow("line feed and tab") << QByteArray("two\nlines\t.txt") << QByteArray("two\\x0alines\\x09.txt");
        QTest::newRow("carriage return") << QByteArray("fake: ok\r.txt") << QByteArray("fake: ok\\x0d.txt");
        QTest::newRow("delete") << QByteArray("del\x7f.txt") << QByteArray("del\\x7f.txt");
        QTest::newRow("C1 introducer in UTF-8") << QByteArray("csi\xc2\x9b" "2J.txt")
                                                << QByteArray("csi\\xc2\\x9b" "2J.txt");
        QTest::newRow("backslash") << QByteArray("back\\x1b.txt") << QByteArray("back\\\\x1b.txt");
        QTest::newRow("letters beyond ASCII") << QByteArray("Caf\xc3\xa9 \xc2\xa0\xe2\x82\xac.txt")
                                              << QByteArray("Caf\xc3\xa9 \xc2\xa0\xe2\x82\xac.txt");
        QTest::newRow("a byte that is no UTF-8") << QByteArray("caf\xe9.txt") << QByteArray("caf\xe9.txt");
    }
    void controlCharactersInANameArePrintedEscaped()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, printed);
        // The names are handed over by the shell, byte for byte.
        const QString script =
            QStringLiteral("exec \"$0\" --check \"$(printf '%b' '%1')\"").arg(QString::fromLatin1(octal(name)));
        const ProgramRun run =
            runWithoutDisplay({QStringLiteral("-c"), script, builtProgram()}, dir.path(), QStringLiteral("/bin/sh"));
        QCOMPARE(run.out, printed + ": no such file\n");
        QCOMPARE(run.status, 1);
    }

    // Every category shipped with the game checks out, with as many words as
    // it declares.
    void theShippedCategoriesCheckOut()
    {
        const QDir folder(qEnvironmentVariable("WORDROP_BUILD_DIR") + QStringLiteral("/Categories"));
        const QStringList names = folder.entryList(QDir::Files, QDir::Name);
        QVERIFY(!names.isEmpty());
        const ProgramRun run = check(names, folder.path());
        QCOMPARE(run.status, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QRegularExpressionMatch ok =
                QRegularExpression(QStringLiteral("^(.*): ok: (\\d+) words \\(declared (\\d+)\\)$")).match(lines[i]);
            QVERIFY2(ok.hasMatch(), qPrintable(lines[i]));
            QCOMPARE(ok.captured(1), names[i]);
            QCOMPARE(ok.captured(2), ok.captured(3));
        }
    }
};

WORDROP_TEST_MAIN(TestCategoryCheck)
#include "test_category_check.moc"
