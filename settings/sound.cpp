#include "sound.h"

Sound::Sound(const Options& options, const Multiplayer& multiplayer, QString mediaFolder)
    : options_(options), multiplayer_(multiplayer), mediaFolder_(std::move(mediaFolder)) {}
Sound::~Sound() = default;
void Sound::PlaySoundEffect(qint16) {}
