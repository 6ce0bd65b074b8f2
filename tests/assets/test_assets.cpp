// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed pictures, sounds and loading clip are usable by the game:
// pictures are compiled in at the sizes their places need, the wave files are
// a format every back end plays, and the clip reads in the game's own clip
// reader.

#include "tests/support/test_main.h"
#include "ui/avi_clip.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cmath>

namespace {

struct Chunk {
    QByteArray id;
    QByteArray form;  // for RIFF and LIST
    QByteArray data;  // for RIFF and LIST: the data after the form type
};

// The chunks of one RIFF level, in file order.
QList<Chunk> readChunks(const QByteArray& bytes)
{
    QList<Chunk> chunks;
    qsizetype at = 0;
    while (at + 8 <= bytes.size()) {
        Chunk c;
        c.id = bytes.mid(at, 4);
        const auto size = qsizetype(qFromLittleEndian<quint32>(bytes.constData() + at + 4));
        if (at + 8 + size > bytes.size())
            break;
        c.data = bytes.mid(at + 8, size);
        if (c.id == "RIFF" || c.id == "LIST") {
            c.form = c.data.left(4);
            c.data = c.data.mid(4);
        }
        chunks.append(c);
        at += 8 + size + (size & 1);
    }
    return chunks;
}

Chunk find(const QList<Chunk>& chunks, const QByteArray& id, const QByteArray& form = {})
{
    for (const Chunk& c : chunks)
        if (c.id == id && (form.isEmpty() || c.form == form))
            return c;
    return {};
}

quint16 u16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

QByteArray mediaFile(const QString& name)
{
    QFile file(qEnvironmentVariable("WORDROP_SOURCE_DIR") + QStringLiteral("/Media/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

struct Wave {
    int rate = 0;
    QList<qint16> samples;
};

Wave readMonoPcm16(const QByteArray& bytes)
{
    const QList<Chunk> top = readChunks(bytes);
    const Chunk riff = find(top, "RIFF", "WAVE");
    const QList<Chunk> parts = readChunks(riff.data);
    const QByteArray fmt = find(parts, "fmt ").data;
    const QByteArray data = find(parts, "data").data;
    if (fmt.size() < 16 || u16(fmt, 0) != 1 || u16(fmt, 2) != 1 || u16(fmt, 14) != 16)
        return {};
    Wave w;
    w.rate = int(u32(fmt, 4));
    for (qsizetype i = 0; i + 1 < data.size(); i += 2)
        w.samples.append(qint16(u16(data, i)));
    return w;
}

}  // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsCompiledInAtItsSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // Each scene also twice and three times as large, for denser screens and the zoom.
        QList<std::pair<QString, QSize>> scenes;
        for (int stage = 0; stage < 8; ++stage)
            scenes.append({QStringLiteral("hang%1").arg(stage), QSize(250, 300)});
        scenes.append({{QStringLiteral("splash"), QSize(400, 300)},
                       {QStringLiteral("about"), QSize(450, 237)},
                       {QStringLiteral("sound_on"), QSize(24, 22)},
                       {QStringLiteral("sound_off"), QSize(24, 22)},
                       {QStringLiteral("timer"), QSize(24, 22)}});
        for (const auto& [base, size] : scenes) {
            QTest::newRow(qPrintable(base)) << base + QStringLiteral(".png") << size;
            for (int density : {2, 3})
                QTest::newRow(qPrintable(base + QStringLiteral("@%1x").arg(density)))
                    << base + QStringLiteral("@%1x.png").arg(density) << size * density;
        }
        QTest::newRow("icon") << "icon.png" << QSize(256, 256);
        for (int side : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(side)))
                << QStringLiteral("icon_%1.png").arg(side) << QSize(side, side);
    }

    // Each picture loads from the program's resources with the size of the
    // place the game shows it in.
    void everyPictureIsCompiledInAtItsSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image(QStringLiteral(":/pictures/") + name);
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.size(), size);
    }

    void everyWaveIsShortMonoPcmWithoutClipping_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("longest");
        QTest::newRow("about") << "about.wav" << 12.0;
        QTest::newRow("correct") << "correct.wav" << 2.0;
        QTest::newRow("count") << "count.wav" << 2.0;
        QTest::newRow("lost") << "lost.wav" << 2.0;
        QTest::newRow("won") << "won.wav" << 2.0;
        QTest::newRow("wrong") << "wrong.wav" << 2.0;
    }

    // Each sound is 16-bit PCM mono at a common rate, short except the about
    // music, never at full scale, and about as loud as the others.
    void everyWaveIsShortMonoPcmWithoutClipping()
    {
        QFETCH(QString, name);
        QFETCH(double, longest);
        const Wave w = readMonoPcm16(mediaFile(name));
        QVERIFY2(w.rate == 22050 || w.rate == 44100, "16-bit PCM mono at 22.05 or 44.1 kHz");
        const double seconds = double(w.samples.size()) / w.rate;
        QVERIFY(seconds > 0.03);
        QVERIFY(seconds < longest);
        double sum = 0;
        int peak = 0;
        for (qint16 s : w.samples) {
            sum += double(s) * s;
            peak = std::max(peak, std::abs(int(s)));
        }
        QVERIFY2(peak < 32767, "a sample at full scale");
        const double rmsDb = 20 * std::log10(std::sqrt(sum / w.samples.size()) / 32768.0);
        QVERIFY2(rmsDb > -24 && rmsDb < -14, qPrintable(QStringLiteral("RMS %1 dBFS").arg(rmsDb)));
    }

    // The about music repeats without end; its last sample leads into its
    // first as smoothly as any two neighbours inside it, so the seam makes no
    // click.
    void theAboutMusicLoopsWithoutAClick()
    {
        const Wave w = readMonoPcm16(mediaFile(QStringLiteral("about.wav")));
        QVERIFY(w.samples.size() > 2);
        double steps = 0;
        for (qsizetype i = 1; i < w.samples.size(); ++i)
            steps += std::abs(w.samples[i] - w.samples[i - 1]);
        const double meanStep = steps / double(w.samples.size() - 1);
        QVERIFY(std::abs(w.samples.front() - w.samples.back()) < 2 * meanStep);
    }

    // The loading clip in English and in each translation's folder, each
    // also at twice and three times the size.
    static void clipsTable()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("density");
        for (const char* folder : {"", "de/", "fr/", "es/"}) {
            for (int density : {1, 2, 3}) {
                const QString file = QString::fromLatin1(folder)
                    + (density == 1 ? QStringLiteral("load.avi") : QStringLiteral("load@%1x.avi").arg(density));
                QTest::newRow(qPrintable(file)) << file << density;
            }
        }
    }

    // The game's own clip reader decodes each loading clip into frames for
    // the 313 x 49 pixel animation area at its density, one to two seconds
    // of them.
    void theLoadingClipReadsIntoFramesForTheAnimationArea_data() { clipsTable(); }
    void theLoadingClipReadsIntoFramesForTheAnimationArea()
    {
        QFETCH(QString, file);
        QFETCH(int, density);
        const AviClip clip = AviClip::fromFile(qEnvironmentVariable("WORDROP_SOURCE_DIR") + "/Media/" + file);
        QVERIFY(!clip.isEmpty());
        for (qsizetype i = 0; i < clip.frameCount(); ++i)
            QCOMPARE(clip.frame(i).size(), QSize(313, 49) * density);
        // The denser copies move as the clip itself does.
        const QString plain = file.left(file.lastIndexOf(u'/') + 1) + QStringLiteral("load.avi");
        QCOMPARE(clip.frameCount(),
                 AviClip::fromFile(qEnvironmentVariable("WORDROP_SOURCE_DIR") + "/Media/" + plain).frameCount());
        const double seconds = double(clip.frameCount() * clip.microsecondsPerFrame()) / 1e6;
        QVERIFY2(seconds >= 1.0 && seconds <= 2.0, qPrintable(QString::number(seconds)));
    }

    // The clip plays in a loop: going from the last frame back to the first
    // changes no more of the picture than any step inside the clip does.
    void theLoadingClipLoopsWithoutAJump_data() { clipsTable(); }
    void theLoadingClipLoopsWithoutAJump()
    {
        QFETCH(QString, file);
        const AviClip clip = AviClip::fromFile(qEnvironmentVariable("WORDROP_SOURCE_DIR") + "/Media/" + file);
        QVERIFY(clip.frameCount() > 2);
        auto changed = [&](qsizetype a, qsizetype b) {
            const QImage& x = clip.frame(a);
            const QImage& y = clip.frame(b);
            int count = 0;
            for (int row = 0; row < x.height(); ++row)
                for (int col = 0; col < x.width(); ++col)
                    count += x.pixel(col, row) != y.pixel(col, row);
            return count;
        };
        int largestStep = 0;
        for (qsizetype i = 1; i < clip.frameCount(); ++i)
            largestStep = std::max(largestStep, changed(i - 1, i));
        QVERIFY(changed(clip.frameCount() - 1, 0) <= largestStep);
    }
};

WORDROP_TEST_MAIN(AssetsTest)
#include "test_assets.moc"
