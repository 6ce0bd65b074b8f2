// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QRect>

// Layout is written in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
// Qt's own high-DPI scaling takes care of other screens.
constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return static_cast<int>(twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                                       : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel));
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
