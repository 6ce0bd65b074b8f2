// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "avi_writer.h"
#include "tests/support/test_main.h"
#include "ui/animation.h"
#include "ui/avi_clip.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

const QList<QRgb> Palette = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 200, 0), qRgb(10, 20, 250), qRgb(90, 80, 70)};

// Frames of 5x3 pixels in which every pixel differs from its neighbours and
// from the same pixel of the other frames, so a row or frame out of place shows.
QList<QImage> sampleFrames(int count, int bits, int width = 5, int height = 3)
{
    QList<QImage> frames;
    for (int f = 0; f < count; ++f) {
        QImage frame(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                frame.setPixel(x, y, bits == 8 ? Palette[(x + 2 * y + f) % Palette.size()]
                                               : qRgb(40 * x + f, 80 * y + 1, 200 - 30 * f));
            }
        }
        frames.append(frame);
    }
    return frames;
}

AviLayout layoutOf(int bits)
{
    AviLayout layout;
    layout.bits = bits;
    if (bits == 8)
        layout.palette = Palette;
    return layout;
}

QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("clip.avi"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

}

class TestAviClip : public QObject {
    Q_OBJECT
private slots:
    // Every supported layout decodes to the same pictures: palette and true
    // colour, rows stored either way up, rows padded to four bytes, frames
    // alone or in record lists, filler and foreign chunks between them.
    void framesDecodeToTheirPixels_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("topDown");
        QTest::addColumn<bool>("recordLists");
        QTest::addColumn<bool>("audioStreamFirst");
        QTest::newRow("8-bit bottom-up") << 8 << false << false << false;
        QTest::newRow("8-bit top-down") << 8 << true << false << false;
        QTest::newRow("24-bit bottom-up") << 24 << false << false << false;
        QTest::newRow("24-bit top-down") << 24 << true << false << false;
        QTest::newRow("8-bit in record lists") << 8 << false << true << false;
        QTest::newRow("24-bit after a sound stream") << 24 << false << true << true;
    }
    void framesDecodeToTheirPixels()
    {
        QFETCH(int, bits);
        QFETCH(bool, topDown);
        QFETCH(bool, recordLists);
        QFETCH(bool, audioStreamFirst);
        AviLayout layout = layoutOf(bits);
        layout.topDown = topDown;
        layout.recordLists = recordLists;
        layout.audioStreamFirst = audioStreamFirst;
        layout.microsecondsPerFrame = 66'667;
        const QList<QImage> frames = sampleFrames(3, bits);

        const AviClip clip = AviClip::fromBytes(writeAvi(frames, layout));

        QCOMPARE(clip.frameCount(), 3);
        QCOMPARE(clip.microsecondsPerFrame(), 66'667);
        for (int f = 0; f < 3; ++f) {
            QCOMPARE(clip.frame(f).size(), QSize(5, 3));
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x)
                    QCOMPARE(QColor(clip.frame(f).pixel(x, y)), QColor(frames[f].pixel(x, y)));
        }
    }

    // Clips that cannot be shown as they are meant read as empty.
    void unreadableClipsAreEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = writeAvi(sampleFrames(2, 8), layoutOf(8));
        const qsizetype strf = good.indexOf("strf") + 8;
        const qsizetype firstFrame = good.indexOf("00db");
        auto patched = [&](qsizetype at, quint32 value) {
            QByteArray bytes = good;
            qToLittleEndian(value, bytes.data() + at);
            return bytes;
        };
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("not a RIFF file") << QByteArray("RIFX").append(good.mid(4));
        QTest::newRow("a RIFF file of another kind") << QByteArray(good).replace(8, 4, "WAVE");
        QTest::newRow("cut short") << good.left(good.size() - 1);
        QTest::newRow("compressed pictures") << patched(strf + 16, qFromLittleEndian<quint32>("MJPG"));
        QTest::newRow("16-bit pictures") << patched(strf + 12, 0x00100001);
        QTest::newRow("palette longer than the header") << patched(strf + 32, 300);
        QTest::newRow("zero width") << patched(strf + 4, 0);
        QTest::newRow("frame smaller than a picture") << patched(firstFrame + 4, 4);
        QTest::newRow("no frame rate") << patched(good.indexOf("avih") + 8, 0);
        QTest::newRow("no video stream") << QByteArray(good).replace(good.indexOf("vids"), 4, "auds");
    }
    void unreadableClipsAreEmpty()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(AviClip::fromBytes(bytes).isEmpty());
    }

    // A file that is not there is an empty clip, not an error.
    void aMissingFileIsAnEmptyClip()
    {
        QVERIFY(AviClip::fromFile(QStringLiteral("/nonexistent/load.avi")).isEmpty());
    }

    // Damaged clips never crash the reader: a cut anywhere reads as empty, and
    // flipped bytes give either nothing or frames of the declared size.
    void damagedClipsNeverCrashTheReader()
    {
        for (int bits : {8, 24}) {
            AviLayout layout = layoutOf(bits);
            layout.recordLists = bits == 24;
            const QByteArray good = writeAvi(sampleFrames(4, bits, 7, 4), layout);
            QRandomGenerator random(bits);
            for (qsizetype length = 0; length < good.size(); ++length)
                QVERIFY2(AviClip::fromBytes(good.left(length)).isEmpty(), qPrintable(QString::number(length)));
            for (int round = 0; round < 20'000; ++round) {
                QByteArray bytes = good;
                const int flips = 1 + random.bounded(6);
                for (int i = 0; i < flips; ++i)
                    bytes[random.bounded(bytes.size())] = char(random.bounded(256));
                const AviClip clip = AviClip::fromBytes(bytes);
                for (qsizetype f = 0; f < clip.frameCount(); ++f) {
                    QVERIFY(!clip.frame(f).isNull());
                    QVERIFY(clip.frame(f).width() <= 4096 && clip.frame(f).height() <= 4096);
                }
            }
        }
    }

    // The player shows the first frame on opening, then loops through the
    // frames at the clip's rate until stopped, and the picture drawn is the
    // frame's.
    void theAnimationLoopsUntilStopped()
    {
        QTemporaryDir dir;
        AviLayout layout = layoutOf(24);
        layout.microsecondsPerFrame = 20'000;
        const QList<QImage> frames = sampleFrames(3, 24);
        Animation animation;
        animation.resize(5, 3);
        animation.Open(writeFile(dir, writeAvi(frames, layout)));
        QCOMPARE(animation.CurrentFrame(), 0);
        QCOMPARE(animation.grab().toImage().pixel(4, 2), frames[0].pixel(4, 2));

        animation.Play();
        QVERIFY(animation.IsPlaying());
        QTRY_COMPARE(animation.CurrentFrame(), 2);
        QTRY_COMPARE(animation.CurrentFrame(), 0);  // round again
        QTRY_COMPARE(animation.CurrentFrame(), 1);
        animation.Stop();
        QVERIFY(!animation.IsPlaying());
        const int stoppedAt = animation.CurrentFrame();
        QTest::qWait(100);
        QCOMPARE(animation.CurrentFrame(), stoppedAt);
        QCOMPARE(animation.grab().toImage().pixel(1, 1), frames[stoppedAt].pixel(1, 1));
    }

    // A clip that cannot be read plays nothing and raises nothing.
    void anUnreadableClipPlaysNothing()
    {
        QTemporaryDir dir;
        Animation animation;
        animation.Open(writeFile(dir, "RIFF"));
        animation.Play();
        QVERIFY(!animation.IsPlaying());
        animation.Open(dir.filePath(QStringLiteral("missing.avi")));
        animation.Play();
        QVERIFY(!animation.IsPlaying());
        animation.Stop();
    }
};

WORDROP_TEST_MAIN(TestAviClip)
#include "test_avi_clip.moc"
