// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/options.h"
#include "settings/sound.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtEndian>

namespace {
// A tenth of a second of silence, 8 kHz mono 16-bit.
void writeWave(const QString& path)
{
    const quint32 samples = 800, dataBytes = samples * 2;
    QByteArray wave;
    auto put32 = [&](quint32 v) { wave.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    auto put16 = [&](quint16 v) { wave.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
    wave.append("RIFF");
    put32(36 + dataBytes);
    wave.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(16000);
    put16(2);
    put16(16);
    wave.append("data");
    put32(dataBytes);
    wave.append(QByteArray(dataBytes, '\0'));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wave);
}

const QStringList Files = {"about.wav", "correct.wav", "count.wav", "lost.wav", "won.wav", "wrong.wav"};
}

// Sounds are checked where an effect number becomes a request to the audio
// back end; the back end is the real one (silent here: no audio device).
class TestSound : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> folder;
    Options options;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<QSignalSpy> requests;
    QList<qint16> asked;  // every effect told, as a host tells its guest

    QString media() const { return folder->path() + QStringLiteral("/Media/"); }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QDir(folder->path()).mkdir(QStringLiteral("Media"));
        for (const QString& name : Files)
            writeWave(media() + name);
        options.SoundOn = true;
        asked.clear();
        sound = std::make_unique<Sound>(options, media(), [this](SoundEffect effect) { asked << qint16(effect); });
        requests = std::make_unique<QSignalSpy>(sound.get(), &Sound::Requested);
    }

    // Each effect number plays its file from the Media folder; only the
    // about music repeats until replaced.
    void eachEffectPlaysItsFile_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("loop");
        QTest::newRow("1 about music") << 1 << "about.wav" << true;
        QTest::newRow("2 correct letter") << 2 << "correct.wav" << false;
        QTest::newRow("3 countdown") << 3 << "count.wav" << false;
        QTest::newRow("4 word lost") << 4 << "lost.wav" << false;
        QTest::newRow("6 word won") << 6 << "won.wav" << false;
        QTest::newRow("7 wrong letter") << 7 << "wrong.wav" << false;
    }
    void eachEffectPlaysItsFile()
    {
        QFETCH(int, effect);
        QFETCH(QString, file);
        QFETCH(bool, loop);
        sound->PlaySoundEffect(SoundEffect(effect));
        QCOMPARE(requests->count(), 1);
        QCOMPARE(requests->at(0), (QList<QVariant>{media() + file, loop}));
        const QSoundEffect* playing = sound->Playing();
        QVERIFY(playing);
        QCOMPARE(playing->source(), QUrl::fromLocalFile(media() + file));
        QCOMPARE(playing->loopCount(), loop ? int(QSoundEffect::Infinite) : 1);
        QVERIFY(playing->isPlaying());
    }

    // One channel: a new effect replaces the looping one, and 0 stops
    // whatever plays.
    void aNewEffectReplacesTheOneThatPlaysAndZeroStops()
    {
        sound->PlaySoundEffect(SoundEffect::AboutMusic);
        const QSoundEffect* about = sound->Playing();
        sound->PlaySoundEffect(SoundEffect::WrongLetter);
        QVERIFY(!about->isPlaying());
        const QSoundEffect* wrong = sound->Playing();
        QVERIFY(wrong != about && wrong->isPlaying());
        sound->PlaySoundEffect(SoundEffect::Stop);
        QVERIFY(!wrong->isPlaying());
        QCOMPARE(sound->Playing(), nullptr);
        QCOMPARE(requests->last(), (QList<QVariant>{QString(), false}));

        // The same file again reuses its effect.
        sound->PlaySoundEffect(SoundEffect::WrongLetter);
        QCOMPARE(sound->Playing(), wrong);
    }

    // Numbers without a sound play nothing and leave the channel alone.
    void numbersWithoutASoundDoNothing_data()
    {
        QTest::addColumn<int>("effect");
        QTest::newRow("5") << 5;
        QTest::newRow("8") << 8;
        QTest::newRow("-1") << -1;
    }
    void numbersWithoutASoundDoNothing()
    {
        QFETCH(int, effect);
        sound->PlaySoundEffect(SoundEffect::AboutMusic);
        const QSoundEffect* about = sound->Playing();
        sound->PlaySoundEffect(SoundEffect(effect));
        QCOMPARE(requests->count(), 1);
        QCOMPARE(sound->Playing(), about);
        QVERIFY(about->isPlaying());
    }

    // With sound off no number reaches the back end, not even a stop.
    void withSoundOffNothingPlays()
    {
        sound->PlaySoundEffect(SoundEffect::AboutMusic);
        options.SoundOn = false;
        for (qint16 effect : {0, 2, 3, 4, 6, 7})
            sound->PlaySoundEffect(SoundEffect(effect));
        QCOMPARE(requests->count(), 1);
        QVERIFY(sound->Playing()->isPlaying());
    }

    // A missing file is silent: the effect that played stops and nothing
    // new starts, without any message.
    void aMissingFileIsSilent()
    {
        QVERIFY(QFile::remove(media() + QStringLiteral("won.wav")));
        sound->PlaySoundEffect(SoundEffect::AboutMusic);
        const QSoundEffect* about = sound->Playing();
        sound->PlaySoundEffect(SoundEffect::WordWon);
        QCOMPARE(requests->count(), 2);
        QVERIFY(!about->isPlaying());
        QCOMPARE(sound->Playing(), nullptr);
    }

    // Every effect number asked for is told before anything else, sound on
    // or off, numbers without a sound included: a host sends each to its guest.
    void everyEffectIsToldSoundOnOrOff()
    {
        const QList<qint16> effects = {7, 0, 5, -1, 32767};
        for (const bool soundOn : {true, false}) {
            options.SoundOn = soundOn;
            requests->clear();
            asked.clear();
            for (qint16 effect : effects)
                sound->PlaySoundEffect(SoundEffect(effect));
            QCOMPARE(asked, effects);
        }
    }
};

WORDROP_TEST_MAIN(TestSound)
#include "test_sound.moc"
