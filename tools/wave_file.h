// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "synth.h"

#include <QString>

// 16-bit PCM mono RIFF WAVE at SampleRate.
void writeWave(const QString& path, const Samples& samples);
