#pragma once
#include <QObject>
#include <QString>
#include <map>
#include <memory>

class Options;
class QSoundEffect;
struct Multiplayer;

// Every sound of the game, by effect number: 0 stop, 1 about music (loops),
// 2 correct, 3 countdown, 4 lost, 6 won, 7 wrong; any other number plays
// nothing. One channel: a new effect replaces the one playing.
class Sound : public QObject {
    Q_OBJECT
public:
    Sound(const Options& options, const Multiplayer& multiplayer, QString mediaFolder);
    ~Sound() override;

    void PlaySoundEffect(qint16 n);

    // The effect now on the channel; null after a stop or a missing file.
    const QSoundEffect* Playing() const { return playing_; }

signals:
    // An effect number has become a request to the audio back end: the wave
    // file to play (empty to stop) and whether it repeats until replaced.
    void Requested(const QString& file, bool loop);

private:
    void request(const QString& file, bool loop);

    const Options& options_;
    const Multiplayer& multiplayer_;
    QString mediaFolder_;
    // One effect per file, made on first use and kept: loading is done once.
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};
