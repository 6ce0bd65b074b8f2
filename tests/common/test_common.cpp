#include "common/ansi_text.h"
#include "common/checked.h"
#include "common/file_name.h"
#include "common/leading_number.h"
#include "tests/support/test_main.h"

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
};

WORDROP_TEST_MAIN(TestCommon)
#include "test_common.moc"
