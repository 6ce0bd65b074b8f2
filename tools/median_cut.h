// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>

// Reduces a set of frames to one shared palette of at most 256 colours.
// `keep` is placed first and matched exactly, so a flat background stays
// exactly the colour it was drawn in.
struct PalettedFrames {
    QList<QRgb> palette;
    QList<QImage> frames;  // Format_Indexed8, all with `palette`
};

PalettedFrames toSharedPalette(const QList<QImage>& frames, QRgb keep);
