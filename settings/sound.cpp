// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound.h"

#include "settings/options.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

Sound::Sound(const Options& options, QString mediaFolder, Asked asked)
    : options_(options), mediaFolder_(std::move(mediaFolder)), asked_(std::move(asked))
{
}

Sound::~Sound() = default;

void Sound::PlaySoundEffect(SoundEffect n)
{
    // asked_ hears of every effect requested, even with sound off.
    asked_(n);
    if (!options_.SoundOn)
        return;
    switch (n) {
    // Stop passes an empty file, which only stops what is playing.
    case SoundEffect::Stop: request(QString(), false); break;
    case SoundEffect::AboutMusic: request(QStringLiteral("about.wav"), true); break;
    case SoundEffect::CorrectLetter: request(QStringLiteral("correct.wav"), false); break;
    case SoundEffect::Countdown: request(QStringLiteral("count.wav"), false); break;
    case SoundEffect::WordLost: request(QStringLiteral("lost.wav"), false); break;
    case SoundEffect::WordWon: request(QStringLiteral("won.wav"), false); break;
    case SoundEffect::WrongLetter: request(QStringLiteral("wrong.wav"), false); break;
    }
}

// Starting or stopping returns at once; the back end loads and plays in the
// background, and without an audio device it simply stays silent.
void Sound::request(const QString& file, bool loop)
{
    // mediaFolder_ is joined to the file name with no separator added.
    const QString path = file.isEmpty() ? QString() : mediaFolder_ + file;
    emit Requested(path, loop);
    // Any request stops the effect playing first, so at most one plays at a time.
    if (playing_)
        playing_->stop();
    playing_ = nullptr;
    // A missing file leaves silence, after Requested has already reported the path.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // effects_ keeps one QSoundEffect per path, made on first use and reused after.
    std::unique_ptr<QSoundEffect>& effect = effects_[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    // about.wav loops until the next request stops it; the others play once.
    effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    effect->play();
    playing_ = effect.get();
}
