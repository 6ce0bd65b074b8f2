// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QString>

// Pictures and clips come drawn at one, two and three times their size
// (name.ext, name@2x.ext, name@3x.ext). What is shown is made from the least
// dense copy that is enough, and made smaller where it is more.
struct DenseCopy {
    QString path;
    int density = 1;
};

// Device pixels per pixel at 100% on the screens in use, at the player's zoom.
qreal neededDensity();
// The least dense copy of `path` that there is at `needed` or more, else the
// densest there is; `path` itself if there is none.
DenseCopy denseCopy(const QString& path, qreal needed);
// `image`, drawn at `density`, resampled smoothly to `needed`, and marked
// with the screen's own density so that it shows at its zoomed size.
QImage atNeededDensity(const QImage& image, int density, qreal needed);
