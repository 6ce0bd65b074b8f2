// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>

// The loading clip: the tiles of `word` hopping in a wave, drawn on the light
// grey of the loading window. The last frame leads straight back into the
// first. A long word gets smaller tiles, so that it fits across. `scale`
// draws it at that many times the pixels, for the zoom.
constexpr int ClipWidth = 313;
constexpr int ClipHeight = 49;
constexpr int ClipFramesPerSecond = 15;

QList<QImage> loadClipFrames(const QString& word, int scale);
