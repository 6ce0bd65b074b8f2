// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ansi_text.h"
#include "common/checked.h"
#include "common/file_name.h"
#include "common/leading_number.h"
#include "tests/support/test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestCommon : public QObject {
    Q_OBJECT
private slots:
    // The number at the start of a text, as category headers and received
    // messages are read.
    void leadingNumberReadsTheStartOfAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "12" << 12.0;
        QTest::newRow("followed by a word") << "12 words" << 12.0;
        QTest::newRow("blanks inside") << " 1 2\t3" << 123.0;
        QTest::newRow("sign and point") << "-2.5x" << -2.5;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("thousands separator stops") << "1,000" << 1.0;
    }
    void leadingNumberReadsTheStartOfAText()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(leadingNumber(text), value);
    }

    // Counters never wrap: leaving the range is a failure.
    void checkedArithmeticFailsInsteadOfWrapping()
    {
        QCOMPARE(checkedAdd<qint16>(32766, 1), qint16(32767));
        QVERIFY_THROWS_EXCEPTION(Failure, checkedAdd<qint16>(32767, 1));
        QVERIFY_THROWS_EXCEPTION(Failure, checkedSub<qint32>(std::numeric_limits<qint32>::min(), 1));
        QCOMPARE(roundHalfEven<qint32>(2.5), 2);
        QCOMPARE(roundHalfEven<qint32>(3.5), 4);
        QCOMPARE(roundHalfEven<qint16>(-0.5), qint16(0));
        QVERIFY_THROWS_EXCEPTION(Failure, roundHalfEven<qint16>(32767.6));
    }

    // One byte is one character both ways, and upper-casing never changes length.
    void ansiTextIsOneByteOneCharacter()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = decodeAnsi(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(encodeAnsi(text), all);
        QCOMPARE(text[0x80], QChar(0x20AC));
        QCOMPARE(ansiUpper(QStringLiteral("straße é œ ÿ µ")), QStringLiteral("STRAßE É Œ Ÿ µ"));
        QCOMPARE(ansiUpper(text).size(), 256);
    }

    // Every letter of the code page with a base letter A to Z is found by
    // it, in either case; nothing else is, not even a character outside the
    // code page that shares a byte's number (U+008A is not Š, byte 0x8A).
    void theBaseLetterTableFindsEachFormByItsLetter_data()
    {
        QTest::addColumn<QString>("forms");
        QTest::addColumn<QString>("letters");  // '.' for none
        QTest::newRow("plain") << "AZazMm" << "AZAZMM";
        QTest::newRow("A") << "ÀÁÂÃÄÅÆàáâãäåæ" << QString(14, u'A');
        QTest::newRow("C") << "Çç" << "CC";
        QTest::newRow("E") << "ÈÉÊËèéêë" << QString(8, u'E');
        QTest::newRow("I") << "ÌÍÎÏìíîï" << QString(8, u'I');
        QTest::newRow("N") << "Ññ" << "NN";
        QTest::newRow("O") << "ÒÓÔÕÖØŒòóôõöøœ" << QString(14, u'O');
        QTest::newRow("S") << "Ššß" << "SSS";
        QTest::newRow("U") << "ÙÚÛÜùúûü" << QString(8, u'U');
        QTest::newRow("Y") << "ÝŸýÿ" << "YYYY";
        QTest::newRow("Z") << "Žž" << "ZZ";
        QTest::newRow("none") << QStringLiteral("ÐðÞþµªºƒ×÷€ ?-'09\u008a\u0101") << QString(19, u'.');
    }
    void theBaseLetterTableFindsEachFormByItsLetter()
    {
        QFETCH(QString, forms);
        QFETCH(QString, letters);
        QCOMPARE(forms.size(), letters.size());
        for (qsizetype i = 0; i < forms.size(); ++i) {
            const char letter = baseLetter(forms[i]);
            QCOMPARE(QChar(QLatin1Char(letter ? letter : '.')), letters[i]);
        }
    }

    // A byte and its character have the same base letter, and only the
    // 52 letters A to Z and the 65 forms above have one.
    void theBaseLetterOfAByteIsThatOfItsCharacter()
    {
        int found = 0;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            QCOMPARE(baseLetter(byte), baseLetter(decodeAnsi(QByteArrayView(&byte, 1)).at(0)));
            found += baseLetter(byte) != 0;
        }
        QCOMPARE(found, 52 + 65);
    }

    // A path Qt can open reaches the file of any name. A name text can hold
    // is its own path; one it cannot hold, such as a lone 0xE9, goes through
    // the process's link to the file. A pipe is reached but is not a file,
    // and a name that is not there gives no path at all.
    void anOpenablePathReachesTheFileOfAnyName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("make");
        QTest::addColumn<bool>("ownPath");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("isFile");
        QTest::newRow("plain name") << QByteArray("plain") << "file" << true << true << true;
        QTest::newRow("lone 0xE9") << QByteArray("caf\xE9") << "file" << false << true << true;
        QTest::newRow("pipe, lone 0xE9") << QByteArray("pipe\xE9") << "pipe" << false << true << false;
        QTest::newRow("missing, lone 0xE9") << QByteArray("gone\xE9") << "none" << false << false << false;
    }
    void anOpenablePathReachesTheFileOfAnyName()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, make);
        QFETCH(bool, ownPath);
        QFETCH(bool, exists);
        QFETCH(bool, isFile);
        QTemporaryDir dir;
        const QByteArray native = QFile::encodeName(dir.path()) + '/' + name;
        const QByteArray content = "WORDROP\r\n";
        if (make == QLatin1String("file")) {
            const int file = ::open(native.constData(), O_WRONLY | O_CREAT, 0600);
            QVERIFY(file >= 0);
            QCOMPARE(::write(file, content.constData(), content.size()), content.size());
            ::close(file);
        }
        if (make == QLatin1String("pipe"))
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);

        const OpenablePath openable(native);
        const QFileInfo info(openable.path());
        QCOMPARE(openable.path() == QFile::decodeName(native), ownPath);
        QCOMPARE(info.exists(), exists);
        QCOMPARE(info.isFile(), isFile);
        QFile file(openable.path());
        if (isFile) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
        }
    }

    // A folder's name may not be text either (the program's own folder, say):
    // reached through an OpenablePath, its files open, and RealPath turns a
    // path through that link back into the folder's own bytes, which FileUrl
    // spells for another program. A path that leads nowhere stays as given.
    void aFolderOfAnyNameIsReachedAndNamedBackByItsBytes()
    {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(QFileInfo(dir.path()).canonicalFilePath()) + "/jeu\xE9";
        const QByteArray page = folder + "/index.html";
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        const int made = ::open(page.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(made >= 0);
        QCOMPARE(::write(made, "page", 4), 4);
        ::close(made);

        const OpenablePath openable(folder);
        QVERIFY(openable.path() != QFile::decodeName(folder));
        QFile file(openable.path() + QStringLiteral("/index.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("page"));
        const QByteArray real = RealPath(QFile::encodeName(file.fileName()));
        QCOMPARE(real, page);
        const QUrl url = FileUrl(real);
        QVERIFY(url.isLocalFile());
        QCOMPARE(QByteArray::fromPercentEncoding(url.toEncoded()), "file://" + page);
        QCOMPARE(RealPath(folder + "/missing"), folder + "/missing");
        ::unlink(page.constData());
        ::rmdir(folder.constData());
    }

    // The running program's folder, as the system spells it.
    void theProgramFolderIsTheRunningProgramsOwn()
    {
        QCOMPARE(QFile::decodeName(ProgramFolder()), QCoreApplication::applicationDirPath());
    }

    // A copy is made only as a new file, whole, and one the owner may edit
    // even when the original is read-only; a file already at the target is
    // never overwritten, and a copy that cannot be made leaves nothing.
    void aCopyIsOnlyEverANewWholeFile_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("copied");
        QTest::newRow("a small file") << QByteArray("a.txt") << QByteArray("copy/a.txt") << 30 << true;
        QTest::newRow("larger than one read") << QByteArray("a") << QByteArray("copy/a") << 200000 << true;
        QTest::newRow("an empty file") << QByteArray("a") << QByteArray("copy/a") << 0 << true;
        QTest::newRow("names that are not text") << QByteArray("caf\xE9") << QByteArray("copy/caf\xE9") << 30 << true;
        QTest::newRow("the target exists") << QByteArray("a") << QByteArray("copy/taken") << 30 << false;
        QTest::newRow("no source") << QByteArray("gone") << QByteArray("copy/gone") << 30 << false;
        QTest::newRow("no target folder") << QByteArray("a") << QByteArray("none/a") << 30 << false;
    }
    void aCopyIsOnlyEverANewWholeFile()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(int, size);
        QFETCH(bool, copied);
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(dir.path()) + '/';
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("copy")));
        const auto write = [](const QByteArray& path, const QByteArray& content, mode_t mode) {
            const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, mode);
            return file >= 0 && ::write(file, content.constData(), content.size()) == content.size()
                && ::close(file) == 0;
        };
        QByteArray content(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            content[i] = char(i * 7 % 251);
        if (from != "gone")
            QVERIFY(write(root + from, content, 0444));
        QVERIFY(write(root + "copy/taken", "mine", 0644));

        QCOMPARE(CopyToNewFile(root + from, root + to), copied);
        const OpenablePath targetPath(root + to);
        QFile target(targetPath.path());
        if (to == "copy/taken") {
            QVERIFY(target.open(QIODevice::ReadOnly));
            QCOMPARE(target.readAll(), QByteArray("mine"));
        } else if (copied) {
            QVERIFY(target.open(QIODevice::ReadOnly));
            QCOMPARE(target.readAll(), content);
            struct stat info;
            QCOMPARE(::stat((root + to).constData(), &info), 0);
            QVERIFY(info.st_mode & S_IWUSR);
        } else {
            QVERIFY(!target.exists());
        }
        // Qt's own removal cannot see names that are not text.
        ::unlink((root + to).constData());
    }
};

WORDROP_TEST_MAIN(TestCommon)
#include "test_common.moc"
