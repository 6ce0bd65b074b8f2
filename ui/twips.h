// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QtGlobal>

// Twips: 1440 to the inch, 15 to a pixel at 96 dpi. These convert places on
// the screen, which the zoom leaves alone; layout lengths go through Zoom.
// Qt's own high-DPI scaling takes care of other screens.
constexpr int TwipsPerPixel = 15;

// Rounded to the nearest pixel, half away from zero. Worked in 64 bits: a
// stored position may be any 32-bit number, and the rounding must not wrap.
constexpr int twipsToPixels(int twips)
{
    const qint64 t = twips;
    return static_cast<int>(t >= 0 ? (t + TwipsPerPixel / 2) / TwipsPerPixel
                                   : -((-t + TwipsPerPixel / 2) / TwipsPerPixel));
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}
