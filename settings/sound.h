// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "common/sound_effect.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class Options;
class QSoundEffect;

// Every sound of the game. One channel: a new effect replaces the one playing.
class Sound : public QObject {
    Q_OBJECT
public:
    // Told of every effect asked for, before it plays or not.
    using Asked = std::function<void(SoundEffect effect)>;

    Sound(const Options& options, QString mediaFolder, Asked asked);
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
    QString mediaFolder_;
    Asked asked_;
    // One effect per file, made on first use and kept: loading is done once.
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};
