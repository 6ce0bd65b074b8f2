// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/category_file.h"
#include "category_fixture.h"
#include "common/ansi_text.h"
#include "engine/game.h"
#include "tests/support/test_main.h"

#include <QBuffer>
#include <QDir>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {
struct Words {
    QList<qint32> counts;
    QStringList lines;
};

Words readWords(const QString& path)
{
    Words words;
    ReadCategoryWords(
        path, [&](qint32 declared) { words.counts.append(declared); },
        [&](QByteArrayView line) { words.lines.append(decodeAnsi(line)); });
    return words;
}
}

class TestCategoryFile : public QObject {
    Q_OBJECT
    FixtureFolder dir;
    int files = 0;

    QString write(const QByteArray& bytes) { return dir.write(QString::number(++files), bytes); }

private slots:
    // Only a file whose ten header lines follow the rules is offered.
    void aCategoryFileNeedsTenLinesWithSignatureAndCount_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("header only") << header() << true;
        QTest::newRow("header and words") << header() + "one\r\ntwo\r\nthree\r\n" << true;
        QTest::newRow("lower-case signature") << header("wordrop") << false;
        QTest::newRow("signature and a blank") << header("WORDROP ") << false;
        QTest::newRow("count 0") << header("WORDROP", "0") << false;
        QTest::newRow("count of letters") << header("WORDROP", "many") << false;
        QTest::newRow("count empty") << header("WORDROP", "") << false;
        QTest::newRow("count and a word") << header("WORDROP", "25 words") << true;
        QTest::newRow("count with thousands separator") << header("WORDROP", "1,500") << true;
        QTest::newRow("reserved lines empty")
            << QByteArray("WORDROP\r\nT\r\nA\r\nV\r\nD\r\nS\r\nC\r\n5\r\n\r\n\r\n") << true;
        QTest::newRow("tenth line without terminator") << header().chopped(2) << true;
        QTest::newRow("ends after nine lines") << header().first(header().lastIndexOf("Reserved")) << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }
    void aCategoryFileNeedsTenLinesWithSignatureAndCount()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(IsCategoryFile(write(bytes)), valid);
        QBuffer inMemory(&bytes);
        QVERIFY(inMemory.open(QIODevice::ReadOnly));
        QCOMPARE(IsCategoryFile(inMemory), valid);
    }

    // A file reads the same whichever line ends its editor wrote: CR LF,
    // LF or CR, or a mix of them, with or without one after the last line;
    // its header and its word lines alike, from a file and from memory.
    void everyKindOfLineEndReadsAlike_data()
    {
        QTest::addColumn<QByteArrayList>("lineEnds");  // taken in turn, line by line
        QTest::addColumn<bool>("endsLastLine");
        QTest::newRow("CR LF") << QByteArrayList{"\r\n"} << true;
        QTest::newRow("LF") << QByteArrayList{"\n"} << true;
        QTest::newRow("CR") << QByteArrayList{"\r"} << true;
        QTest::newRow("mixed") << QByteArrayList{"\r\n", "\n", "\r"} << true;
        QTest::newRow("mixed, LF first") << QByteArrayList{"\n", "\r", "\r\n"} << true;
        QTest::newRow("LF, last line open") << QByteArrayList{"\n"} << false;
        QTest::newRow("CR, last line open") << QByteArrayList{"\r"} << false;
    }
    void everyKindOfLineEndReadsAlike()
    {
        QFETCH(QByteArrayList, lineEnds);
        QFETCH(bool, endsLastLine);
        const QByteArrayList lines{"WORDROP", " Caf\xe9s ", "Team", "1.0", "2026", "cat", "Animals", "4", "", "r",
                                   "cat", "", "  new york  ", "cr\xe8me"};
        QByteArray bytes;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            bytes += lines[i];
            if (i + 1 < lines.size() || endsLastLine)
                bytes += lineEnds[i % lineEnds.size()];
        }
        const QString path = write(bytes);
        QBuffer inMemory(&bytes);
        QVERIFY(inMemory.open(QIODevice::ReadOnly));
        QVERIFY(IsCategoryFile(path));
        QVERIFY(IsCategoryFile(inMemory));
        const CategoryInfo info = ReadCategoryHeader(path);
        QCOMPARE((QStringList{info.Title, info.Author, info.Version, info.Date, info.Sample, info.Comment,
                              info.WordCount}),
                 (QStringList{" Cafés ", "Team", "1.0", "2026", "cat", "Animals", "4"}));
        const Words words = readWords(path);
        QCOMPARE(words.counts, QList<qint32>{4});
        QCOMPARE(words.lines, (QStringList{"cat", "", "  new york  ", "crème"}));
    }

    // What cannot be read as a plain file is no category, quietly, and the
    // readers hand over nothing; a device that never ends is not even read.
    void whatIsNotARegularFileIsNoCategory_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << dir.filePath("missing");
        QTest::newRow("folder") << dir.path();
        QTest::newRow("endless device") << "/dev/zero";
    }
    void whatIsNotARegularFileIsNoCategory()
    {
        QFETCH(QString, path);
        QVERIFY(!IsCategoryFile(path));
        QCOMPARE(ReadCategoryHeader(path).Title, QString());
        const Words words = readWords(path);
        QVERIFY(words.counts.isEmpty());
        QVERIFY(words.lines.isEmpty());
    }

    // A pipe could block the reader forever.
    void aPipeIsNoCategory()
    {
        const QString path = dir.filePath("pipe");
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QVERIFY(!IsCategoryFile(path));
        QVERIFY(readWords(path).counts.isEmpty());
    }

    // The header fields are lines 2 to 8 exactly as written: blanks and
    // Windows-1252 letters included.
    void theHeaderKeepsItsLinesAsWritten()
    {
        const QString path = write("WORDROP\r\n Caf\xe9s \r\nWordrop Team\r\n1.0\r\n2026-12-13\r\n"
                                   "cr\xe8me br\xfbl\xe9\r\nPrices in \x80\r\n 12 words\r\nr\r\nr\r\n");
        const CategoryInfo info = ReadCategoryHeader(path);
        QCOMPARE(info.Title, " Cafés ");
        QCOMPARE(info.Author, "Wordrop Team");
        QCOMPARE(info.Version, "1.0");
        QCOMPARE(info.Date, "2026-12-13");
        QCOMPARE(info.Sample, "crème brûlé");
        QCOMPARE(info.Comment, "Prices in €");
        QCOMPARE(info.WordCount, " 12 words");
    }

    // A header line may be long, but past 64 KiB the file is not a category
    // file, so that a large file without line ends (anything dropped
    // into the folder) is never read whole: its header reads as empty and it
    // hands over no words.
    void anOverlongHeaderLineMakesNoCategory_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        const QByteArray title = "WORDROP\r\n" + QByteArray(64 * 1024, 'x');
        const QByteArray rest = header().sliced(header().indexOf("\r\nAuthor"));
        QTest::newRow("64 KiB title") << title + rest << true;
        QTest::newRow("title one byte longer") << title + 'x' + rest << false;
        QByteArray binary(4 * 1024 * 1024, '\0');
        for (qsizetype i = 0; i < binary.size(); ++i)
            binary[i] = static_cast<char>(i % 251 == '\r' || i % 251 == '\n' ? 0 : i % 251);
        QTest::newRow("4 MB without a line end") << "WORDROP" + binary << false;
    }
    void anOverlongHeaderLineMakesNoCategory()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        const QString path = write(bytes);
        QCOMPARE(IsCategoryFile(path), valid);
        QCOMPARE(ReadCategoryHeader(path).Author.isEmpty(), !valid);
        QCOMPARE(readWords(path).counts.size(), valid ? 1 : 0);
    }

    // Every line after the header is handed over as read, in order, however
    // many the header declares; the end-of-file test before each read means
    // a final terminator makes no extra line.
    void everyLineAfterTheHeaderIsHandedOver_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("header only") << QByteArray() << QStringList();
        QTest::newRow("more lines than declared")
            << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n")
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
        QTest::newRow("last line unterminated") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("blank line in the middle") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("blank line after the last") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
        QTest::newRow("outer blanks kept") << QByteArray("  new york  \r\n") << QStringList{"  new york  "};
        QTest::newRow("carriage returns only") << QByteArray("a\r\rb\r") << QStringList{"a", "", "b"};
        QTest::newRow("line feeds only") << QByteArray("a\n\nb\n") << QStringList{"a", "", "b"};
        QTest::newRow("a line feed, then a carriage return") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80\x9c\r\n") << QStringList{"café €œ"};
        // Past the longest line a word is taken from, only enough is kept to
        // tell the line is longer.
        QTest::newRow("the longest word line whole") << QByteArray(127, 'w') + "\r\nb"
                                                     << QStringList{QString(127, u'w'), "b"};
        QTest::newRow("a longer line cut short") << QByteArray(128, 'w') + "\r\nb" << QStringList{QString(128, u'w'), "b"};
        QTest::newRow("a much longer line cut short") << QByteArray(5000, 'w') + "\r\nb\r\n"
                                                      << QStringList{QString(128, u'w'), "b"};
        QTest::newRow("a long last line cut short") << "a\r\n" + QByteArray(5000, 'w')
                                                    << QStringList{"a", QString(128, u'w')};
        QTest::newRow("a long line cut short at a line feed") << QByteArray(5000, 'w') + "\n\nb"
                                                              << QStringList{QString(128, u'w'), "", "b"};
    }
    void everyLineAfterTheHeaderIsHandedOver()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, lines);
        const Words words = readWords(write(header("WORDROP", "10") + body));
        QCOMPARE(words.counts, QList<qint32>{10});
        QCOMPARE(words.lines, lines);
    }

    // The declared count is the leading number of line 8, halfway values
    // rounded to even, and held to 32 bits rather than failing.
    void theDeclaredCountIsTheRoundedLeadingNumber_data()
    {
        QTest::addColumn<QByteArray>("countLine");
        QTest::addColumn<qint32>("declared");
        QTest::newRow("plain") << QByteArray("250") << 250;
        QTest::newRow("followed by a word") << QByteArray("25 words") << 25;
        QTest::newRow("half down to even") << QByteArray("10.5") << 10;
        QTest::newRow("half up to even") << QByteArray("11.5") << 12;
        QTest::newRow("below one half") << QByteArray("0.4") << 0;
        QTest::newRow("negative") << QByteArray("-3") << -3;
        QTest::newRow("past 32 bits") << QByteArray("99999999999") << std::numeric_limits<qint32>::max();
        QTest::newRow("far below 32 bits") << QByteArray("-99999999999") << std::numeric_limits<qint32>::min();
        QTest::newRow("missing") << QByteArray() << 0;
    }
    void theDeclaredCountIsTheRoundedLeadingNumber()
    {
        QFETCH(QByteArray, countLine);
        QFETCH(qint32, declared);
        const QString path = write(countLine.isEmpty() ? QByteArray("WORDROP\r\nshort\r\n")
                                                       : header("WORDROP", countLine) + "word");
        const Words words = readWords(path);
        QCOMPARE(words.counts, QList<qint32>{declared});
        QCOMPARE(DeclaredWordCount(QString::fromLatin1(countLine)), declared);
    }

    // A line end is one line end even where it falls at the edge of a read
    // of a long file (a CR LF pair straddling two reads at either byte
    // parity): each gives one empty line.
    void aLongFileOfEmptyLinesGivesOneLinePerLineEnd_data()
    {
        QTest::addColumn<QByteArray>("lead");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR LF, even") << QByteArray() << QByteArray("\r\n");
        QTest::newRow("CR LF, odd") << QByteArray("x\r\n") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray() << QByteArray("\n");
        QTest::newRow("CR") << QByteArray() << QByteArray("\r");
    }
    void aLongFileOfEmptyLinesGivesOneLinePerLineEnd()
    {
        QFETCH(QByteArray, lead);
        QFETCH(QByteArray, lineEnd);
        constexpr int count = 400'000;
        const Words words = readWords(write(header() + lead + lineEnd.repeated(count) + "last"));
        QCOMPARE(words.lines.size(), count + 1 + (lead.isEmpty() ? 0 : 1));
        QCOMPARE(words.lines.last(), "last");
        QCOMPARE(words.lines.count(QString()), count);
    }

    // A word line is never held whole: a file of a few hundred megabytes
    // without a line break (sparse, so quick to make and to read) is read to
    // its end, the line cut short and the word after it handed over, without
    // the process growing by anything like the line's size.
    void aHugeWordLineIsReadPastWithoutBeingKept()
    {
        constexpr qint64 lineBytes = 300LL * 1024 * 1024;
        const QString path = write(header());
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(header().size() + lineBytes));
            QVERIFY(file.seek(file.size()));
            QCOMPARE(file.write("\r\nlast"), 6);
        }
        // The process's peak so far may be high already (the tests before,
        // a sanitizer's quarantine), so what counts is how far it grows.
        const auto peakBytes = [] {
            rusage usage{};
            return ::getrusage(RUSAGE_SELF, &usage) == 0 ? qint64{usage.ru_maxrss} * 1024 : -1;
        };
        const qint64 before = peakBytes();
        QVERIFY(before > 0);
        const Words words = readWords(path);
        QCOMPARE(words.lines, QStringList({QString(MaxWordLine + 1, QChar()), QStringLiteral("last")}));
        const qint64 growth = peakBytes() - before;
        QVERIFY2(growth < lineBytes / 4, qPrintable(QString::number(growth)));
    }

    // Read into the engine, a word line loses its outer blanks and is upper
    // case, the inner blank kept.
    void wordLinesFeedTheEngine()
    {
        QByteArray bytes = header() + "  new york  \r\n\r\ncaf\xe9\r\n";
        QFile file(write(bytes));
        QBuffer inMemory(&bytes);
        // The same from a file and from memory.
        for (QIODevice* device : {static_cast<QIODevice*>(&file), static_cast<QIODevice*>(&inMemory)}) {
            QVERIFY(device->open(QIODevice::ReadOnly));
            Game game;
            game.InitPlayList();
            ReadCategoryWords(*device, [](qint32) {}, [&](QByteArrayView line) { game.AddWord(line); });
            QCOMPARE(game.PlayList(), "NEW YORK\rCAFÉ\r");
        }
    }

    // The ten categories shipped with the game in each language are valid,
    // declare exactly the words they hold, and hold only lines the engine takes.
    void theShippedCategoriesAreValid_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"", "de", "fr", "es"})
            QTest::newRow(*language ? language : "en") << QString::fromLatin1(language);
    }
    void theShippedCategoriesAreValid()
    {
        QFETCH(QString, language);
        const QDir folder(qEnvironmentVariable("WORDROP_SOURCE_DIR") + "/Categories/" + language);
        const QStringList names = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        QCOMPARE(names.size(), 10);
        for (const QString& name : names) {
            const QString path = folder.filePath(name);
            QVERIFY2(IsCategoryFile(path), qPrintable(name));
            const CategoryInfo info = ReadCategoryHeader(path);
            for (const QString& field : {info.Title, info.Author, info.Version, info.Date, info.Sample, info.Comment})
                QVERIFY2(!field.isEmpty(), qPrintable(name));
            const Words words = readWords(path);
            QCOMPARE(words.counts.first(), words.lines.size());
            QCOMPARE(info.WordCount, QString::number(words.lines.size()));
            QVERIFY2(words.lines.contains(info.Sample), qPrintable(name));
            for (const QString& line : words.lines)
                QVERIFY2(!line.trimmed().isEmpty() && line.size() < 128 && line.trimmed() == line,
                         qPrintable(name + ": " + line));
        }
    }
};

WORDROP_TEST_MAIN(TestCategoryFile)
#include "test_category_file.moc"
