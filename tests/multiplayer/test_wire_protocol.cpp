// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/failure.h"
#include "multiplayer/line_framing.h"
#include "multiplayer/wire_message.h"
#include "tests/support/test_main.h"

using Bytes = QList<QByteArray>;
// Registers WireKey so that it can serve as a QTest data column type.
Q_DECLARE_METATYPE(WireKey)

namespace {
// The number of the failure `read` raises, or 0 when it raises none.
template <typename Read>
qint32 failureOf(Read read)
{
    // Only Failure is caught. Any other exception leaves this helper and fails the test.
    try {
        read();
    } catch (const Failure& failure) {
        return failure.number;
    }
    return 0;
}
}

// Covers carriage-return framing and its 64 KiB cap, splitting a line into key and payload,
// single-byte encoding, and reading 16-bit numbers and font sizes.
class TestWireProtocol : public QObject {
    Q_OBJECT
private slots:
    // Lines end at a carriage return only. Whatever an arrival leaves
    // unterminated waits for the next one, wherever TCP cut the line.
    void linesAreCutAtCarriageReturnsAcrossArrivals_data()
    {
        QTest::addColumn<Bytes>("arrivals");
        QTest::addColumn<Bytes>("lines");
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("one line") << Bytes{"D:ABC\r"} << Bytes{"D:ABC"} << QByteArray();
        QTest::newRow("three lines in one arrival")
            << Bytes{"D:CA*\rL15 characters left\rL26 tries left\r"}
            << Bytes{"D:CA*", "L15 characters left", "L26 tries left"} << QByteArray();
        // "L1" has no carriage return yet, so it waits in the rest rather than coming out as a
        // line.
        QTest::newRow("split inside a line") << Bytes{"D:A", "BC\rL1"} << Bytes{"D:ABC"} << QByteArray("L1");
        QTest::newRow("split before the carriage return") << Bytes{"D:ABC", "\r"} << Bytes{"D:ABC"} << QByteArray();
        QTest::newRow("split in three") << Bytes{"D", ":", "A\rB"} << Bytes{"D:A"} << QByteArray("B");
        QTest::newRow("empty arrivals") << Bytes{"", "D:A\r", ""} << Bytes{"D:A"} << QByteArray();
        // Two carriage returns in a row give two empty lines, not one and not none.
        QTest::newRow("empty lines") << Bytes{"\r\r"} << Bytes{"", ""} << QByteArray();
        // A line feed does not end a line, so it opens the next line's bytes.
        QTest::newRow("a line feed is part of a line") << Bytes{"D:A\r\nL1x\r"} << Bytes{"D:A", "\nL1x"}
                                                        << QByteArray();
        // With no carriage return at all, every arrival is joined into the rest in order.
        QTest::newRow("nothing terminated") << Bytes{"D:A", "BC"} << Bytes{} << QByteArray("D:ABC");
        // Bytes above 127 stay raw bytes across the split. They are decoded only later, by
        // parseLine.
        QTest::newRow("single-byte text kept as bytes") << Bytes{"D:\xe9", "t\xe9\r"} << Bytes{"D:\xe9t\xe9"}
                                                         << QByteArray();
    }
    void linesAreCutAtCarriageReturnsAcrossArrivals()
    {
        QFETCH(Bytes, arrivals);
        QFETCH(Bytes, lines);
        QFETCH(QByteArray, rest);
        // One LineRest is carried across all the arrivals, as a single connection would carry it.
        LineRest kept;
        Bytes framed;
        for (const QByteArray& arrival : arrivals) {
            const FramedLines f = takeLines(kept, arrival);
            QVERIFY(!f.lineDropped);
            framed += f.lines;
        }
        QCOMPARE(framed, lines);
        QCOMPARE(kept.bytes, rest);
    }

    // A rest of up to 64 KiB waits; one byte more drops the line, said once,
    // after the lines the arrival completed: the rest of that line is
    // skipped up to its carriage return, however many pieces it comes in,
    // and framing then goes on normally.
    void aRestPastTheCapIsDroppedAndReported()
    {
        LineRest kept;
        // Worked sizes: "D:" plus MaxLineRest - 4 x's leaves a rest of MaxLineRest - 2. "x" and
        // "y" then bring it to MaxLineRest - 1 and then MaxLineRest, which is still allowed.
        const QByteArray full(MaxLineRest - 3, 'x');
        FramedLines f = takeLines(kept, "L1a\rD:" + full.left(full.size() - 1));
        QCOMPARE(f.lines, Bytes{"L1a"});
        QVERIFY(!f.lineDropped);
        f = takeLines(kept, "x");
        QVERIFY(!f.lineDropped);
        QCOMPARE(kept.bytes.size(), MaxLineRest - 1);
        f = takeLines(kept, "y");
        QVERIFY(!f.lineDropped);
        QCOMPARE(kept.bytes.size(), MaxLineRest);

        // MaxLineRest more bytes with no carriage return push past the cap. The line is reported
        // once and the rest is cleared.
        f = takeLines(kept, QByteArray(MaxLineRest, 'w'));
        QVERIFY(f.lineDropped);
        QVERIFY(f.lines.isEmpty());
        QVERIFY(kept.bytes.isEmpty());
        // The skipping carries on across pieces with no carriage return, and none of them reports
        // again.
        for (int piece = 0; piece < 3; ++piece) {
            f = takeLines(kept, QByteArray(MaxLineRest, 'w'));
            QVERIFY(f.lines.isEmpty());
            QVERIFY(!f.lineDropped);
        }

        // "L3c" is the tail of the dropped line up to its carriage return, so it is discarded.
        // Framing resumes with "L3d".
        f = takeLines(kept, "L3c\rL3d\r");
        QCOMPARE(f.lines, Bytes{"L3d"});
        QVERIFY(!f.lineDropped);
    }

    // No line longer than 64 KiB gets through, however TCP cuts it: not
    // whole, and not as a rest within the bound completed by the next
    // arrival. The line is dropped and said so once; the line after it is
    // taken.
    void theLineBoundHoldsHoweverTheLineIsSplit_data()
    {
        QTest::addColumn<qsizetype>("length");  // of the line, without its carriage return
        QTest::addColumn<QList<qsizetype>>("cuts");  // where arrivals end within it
        QTest::addColumn<bool>("kept");
        // The bound is MaxLineRest, the 65,536 bytes in the row names. A line of exactly that
        // length is still taken, and one byte more is dropped.
        const qsizetype bound = MaxLineRest;
        QTest::newRow("65,536 whole") << bound << QList<qsizetype>{} << true;
        QTest::newRow("65,536 in two halves") << bound << QList<qsizetype>{bound / 2} << true;
        // A cut at the bound sends the whole line first and its carriage return alone after, so a
        // rest exactly at the cap waits.
        QTest::newRow("65,536, its end alone") << bound << QList<qsizetype>{bound} << true;
        QTest::newRow("65,537 whole") << bound + 1 << QList<qsizetype>{} << false;
        QTest::newRow("65,537 in two halves") << bound + 1 << QList<qsizetype>{bound / 2} << false;
        // A full rest followed by one more byte goes past the cap even though that byte arrives on
        // its own.
        QTest::newRow("65,537, a full rest and one byte") << bound + 1 << QList<qsizetype>{bound} << false;
        QTest::newRow("100,000 in two halves") << qsizetype(100000) << QList<qsizetype>{50000} << false;
        QTest::newRow("100,000, a full rest and the others") << qsizetype(100000) << QList<qsizetype>{bound}
                                                             << false;
        QTest::newRow("131,000 in two halves") << qsizetype(131000) << QList<qsizetype>{65500} << false;
    }
    void theLineBoundHoldsHoweverTheLineIsSplit()
    {
        QFETCH(qsizetype, length);
        QFETCH(QList<qsizetype>, cuts);
        QFETCH(bool, kept);
        // The line is "D:" and length - 2 x's, so its length, without the carriage return, is
        // exactly length.
        const QByteArray line = "D:" + QByteArray(length - 2, 'x');
        // A second line, "L3next", follows to show that framing goes on after a drop.
        const QByteArray bytes = line + "\rL3next\r";
        LineRest rest;
        Bytes framed;
        int dropped = 0;
        qsizetype from = 0;
        // Adding the total size as the last cut makes the final slice reach the end. With no cuts,
        // everything arrives at once.
        cuts << bytes.size();
        for (const qsizetype cut : cuts) {
            const FramedLines f = takeLines(rest, QByteArrayView(bytes).sliced(from, cut - from));
            framed += f.lines;
            dropped += f.lineDropped;
            from = cut;
        }
        QCOMPARE(framed, kept ? (Bytes{line, "L3next"}) : (Bytes{"L3next"}));
        QCOMPARE(dropped, kept ? 0 : 1);
        // Every case ends on a carriage return, so nothing may be left waiting, not even after a
        // drop.
        QVERIFY(rest.bytes.isEmpty());
    }

    // The key is the first two characters, compared exactly; the payload is
    // the rest, decoded from Windows-1252 and never interpreted.
    void aLineIsItsKeyAndItsPayload_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<WireKey>("key");
        QTest::addColumn<QString>("payload");
        QTest::newRow("status") << QByteArray("B:Player 1") << WireKey::Status << "Player 1";
        QTest::newRow("display") << QByteArray("D:CA*") << WireKey::Display << "CA*";
        QTest::newRow("font") << QByteArray("F:24") << WireKey::FontSize << "24";
        QTest::newRow("guess") << QByteArray("G:4") << WireKey::Guess << "4";
        QTest::newRow("letters") << QByteArray("L:") << WireKey::Letters << "";
        QTest::newRow("L1") << QByteArray("L15 characters left") << WireKey::CharsLeft << "5 characters left";
        QTest::newRow("L2") << QByteArray("L26 tries left") << WireKey::TriesLeft << "6 tries left";
        QTest::newRow("L3") << QByteArray("L31 words attempted") << WireKey::Attempts << "1 words attempted";
        QTest::newRow("L4") << QByteArray("L4Player 1 : 0") << WireKey::Correct << "Player 1 : 0";
        QTest::newRow("L5") << QByteArray("L5Player 2 : -1") << WireKey::Percent << "Player 2 : -1";
        QTest::newRow("chat") << QByteArray("M:Player 2 : hi") << WireKey::Chat << "Player 2 : hi";
        QTest::newRow("picture") << QByteArray("P:3'") << WireKey::Picture << "3'";
        QTest::newRow("sound") << QByteArray("S:7'") << WireKey::Sound << "7'";
        QTest::newRow("time") << QByteArray("T:Off") << WireKey::Time << "Off";
        // The key must match exactly, so lower case is unknown. The payload is still whatever
        // follows the first two characters.
        QTest::newRow("lower-case key") << QByteArray("b:Player 1") << WireKey::Unknown << "Player 1";
        // "L6" is no label, yet "x" is still taken as the payload after two characters.
        QTest::newRow("no such label") << QByteArray("L6x") << WireKey::Unknown << "x";
        // A line shorter than two characters has no key and an empty payload.
        QTest::newRow("one character") << QByteArray("X") << WireKey::Unknown << "";
        QTest::newRow("empty") << QByteArray() << WireKey::Unknown << "";
        QTest::newRow("key without colon") << QByteArray("D") << WireKey::Unknown << "";
        QTest::newRow("key alone") << QByteArray("D:") << WireKey::Display << "";
        // The line feed and "D" make up the key, which leaves ":A" as the payload.
        QTest::newRow("key after a line feed") << QByteArray("\nD:A") << WireKey::Unknown << ":A";
        // Under Windows-1252, byte 0xE9 reads as é and 0x80 as €.
        QTest::newRow("single-byte text") << QByteArray("M:caf\xe9 \x80 5") << WireKey::Chat
                                          << QString::fromUtf8("café € 5");
        QTest::newRow("markup stays text") << QByteArray("M:<b>hi</b>") << WireKey::Chat << "<b>hi</b>";
    }
    void aLineIsItsKeyAndItsPayload()
    {
        QFETCH(QByteArray, line);
        QFETCH(WireKey, key);
        QFETCH(QString, payload);
        const WireLine parsed = parseLine(line);
        QCOMPARE(parsed.key, key);
        QCOMPARE(parsed.payload, payload);
    }

    // A line goes out as key, payload and carriage return in one byte a
    // character; what the code page lacks becomes "?". Every key reads back.
    void aLineIsSentAsSingleByteTextWithItsCarriageReturn_data()
    {
        QTest::addColumn<WireKey>("key");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("display") << WireKey::Display << "CA*" << QByteArray("D:CA*\r");
        // numberPayload adds the apostrophe that the short-number payloads carry.
        QTest::newRow("sound") << WireKey::Sound << numberPayload(7) << QByteArray("S:7'\r");
        QTest::newRow("picture") << WireKey::Picture << numberPayload(-3) << QByteArray("P:-3'\r");
        QTest::newRow("label") << WireKey::CharsLeft << "5 characters left" << QByteArray("L15 characters left\r");
        QTest::newRow("empty payload") << WireKey::Chat << "" << QByteArray("M:\r");
        QTest::newRow("code page") << WireKey::Chat << QString::fromUtf8("café €") << QByteArray("M:caf\xe9 \x80\r");
        // Each of the two characters missing from the code page becomes one "?".
        QTest::newRow("outside the code page") << WireKey::Chat << QString::fromUtf8("日本 ok") << QByteArray("M:?? ok\r");
    }
    void aLineIsSentAsSingleByteTextWithItsCarriageReturn()
    {
        QFETCH(WireKey, key);
        QFETCH(QString, payload);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeLine(key, payload), bytes);
        // Every key below Unknown must survive encoding and parsing. The trailing carriage return
        // is cut first, as framing would cut it.
        for (int k = 0; k < int(WireKey::Unknown); ++k) {
            const QByteArray line = encodeLine(WireKey(k), u"x y");
            const WireLine back = parseLine(QByteArrayView(line).chopped(1));
            QCOMPARE(back.key, WireKey(k));
            QCOMPARE(back.payload, QStringLiteral("x y"));
        }
    }

    // G:, P: and S: read a leading number, rounded half to even into 16 bits;
    // out of range is an overflow failure.
    void shortNumbersAreLeadingNumbersIn16Bits_data()
    {
        QTest::addColumn<QString>("payload");
        // -1000000 is a marker chosen outside the 16-bit range, so no real value can be mistaken
        // for it.
        QTest::addColumn<int>("value");  // -1000000 for a failure
        QTest::newRow("with apostrophe") << "3'" << 3;
        // An empty payload or one with no number reads as 0 without failing.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("no number") << "'" << 0;
        QTest::newRow("leading blank") << " 7" << 7;
        // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
        QTest::newRow("half to even down") << "2.5" << 2;
        QTest::newRow("half to even up") << "3.5" << 4;
        QTest::newRow("negative half") << "-2.5" << -2;
        QTest::newRow("largest") << "32767" << 32767;
        // -32768.5 rounds to the even -32768, which is still in range.
        QTest::newRow("smallest") << "-32768.5" << -32768;
        // 32767.5 rounds to the even 32768, one past the largest value, so it overflows.
        QTest::newRow("rounds past the largest") << "32767.5" << -1000000;
        QTest::newRow("G:99999") << "99999" << -1000000;
        QTest::newRow("25 digits") << "1234567890123456789012345" << -1000000;
        // Reading stops at "e", so "1e30" reads as 1.
        QTest::newRow("exponent is not read") << "1e30" << 1;
    }
    void shortNumbersAreLeadingNumbersIn16Bits()
    {
        QFETCH(QString, payload);
        QFETCH(int, value);
        if (value == -1000000)
            QCOMPARE(failureOf([&] { readShortNumber(payload); }), FailureNumber::Overflow);
        else
            QCOMPARE(readShortNumber(payload), qint16(value));
    }

    // F: takes a finite size from 1 to 500 points; anything else fails.
    void fontSizesOutsideOneToFiveHundredFail_data()
    {
        QTest::addColumn<QString>("payload");
        // 0 can mark a failure because a size of zero fails anyway.
        QTest::addColumn<double>("points");  // 0 for a failure
        QTest::newRow("whole") << "24" << 24.0;
        QTest::newRow("fraction") << "9.75" << 9.75;
        QTest::newRow("smallest") << "1" << 1.0;
        QTest::newRow("largest") << "500" << 500.0;
        // Only the leading number counts, and the text after it is ignored.
        QTest::newRow("followed by text") << "36 points" << 36.0;
        // The exponent is not read, so "1e30" gives 1 point, not a size past 500.
        QTest::newRow("exponent is not read") << "1e30" << 1.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-12" << 0.0;
        // 500.5 is above 500, so even half a point over fails.
        QTest::newRow("just past the largest") << "500.5" << 0.0;
        // Four hundred nines exceed the largest double, so the size is not finite and fails.
        QTest::newRow("beyond a double") << QString(400, u'9') << 0.0;
    }
    void fontSizesOutsideOneToFiveHundredFail()
    {
        QFETCH(QString, payload);
        QFETCH(double, points);
        if (points == 0)
            QCOMPARE(failureOf([&] { readFontSize(payload); }), FailureNumber::InvalidArgument);
        else
            QCOMPARE(readFontSize(payload), points);
    }
};

WORDROP_TEST_MAIN(TestWireProtocol)
#include "test_wire_protocol.moc"
