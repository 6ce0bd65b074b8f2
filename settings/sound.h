#pragma once
#include <QString>
#include <QtGlobal>

class Options;
struct Multiplayer;

// Every sound of the game, by effect number: 0 stop, 1 about music (loops),
// 2 correct, 3 countdown, 4 lost, 6 won, 7 wrong; any other number plays nothing.
class Sound {
public:
    Sound(const Options& options, const Multiplayer& multiplayer, QString mediaFolder);
    ~Sound();

    void PlaySoundEffect(qint16 n);

private:
    const Options& options_;
    const Multiplayer& multiplayer_;
    QString mediaFolder_;
};
