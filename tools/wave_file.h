#pragma once

#include "synth.h"

#include <QString>

// 16-bit PCM mono RIFF WAVE at SampleRate.
void writeWave(const QString& path, const Samples& samples);
