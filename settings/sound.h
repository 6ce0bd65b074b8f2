// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "multiplayer/wire_message.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class Options;
class QSoundEffect;
struct Multiplayer;

// The game's sound effects by the numbers it (and the other player) knows
// them by. A number without a name plays nothing.
enum class SoundEffect : qint16 {
    Stop = 0,
    AboutMusic = 1,  // loops until replaced
    CorrectLetter = 2,
    Countdown = 3,
    WordLost = 4,
    WordWon = 6,
    WrongLetter = 7,
};

// Every sound of the game. One channel: a new effect replaces the one playing.
class Sound : public QObject {
    Q_OBJECT
public:
    // A host sends every effect to the guest, through `sendToGuest`.
    using SendToGuest = std::function<void(WireKey key, QStringView payload)>;

    Sound(const Options& options, const Multiplayer& multiplayer, QString mediaFolder, SendToGuest sendToGuest);
    ~Sound() override;

    void PlaySoundEffect(SoundEffect n);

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
    SendToGuest sendToGuest_;
    // One effect per file, made on first use and kept: loading is done once.
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};
