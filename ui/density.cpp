// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "density.h"

#include "zoom.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <cmath>

namespace {
// The densities the generator draws each picture and clip at.
constexpr int Densities[] = {1, 2, 3};

// Picks which drawn copy of a picture or clip to load and scales its images to the density that
// the screen and zoom need. atDensity names a copy by inserting @Nx before the last dot, and
// denseCopy tries densities 1, 2 and 3 in order, stopping at the first existing one that is
// enough.
QString atDensity(const QString& path, int density)
{
    if (density == 1)
        return path;
    QString dense = path;
    return dense.insert(dense.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(density));
}
}

qreal neededDensity()
{
    return qGuiApp->devicePixelRatio() * Zoom::factor();
}

DenseCopy denseCopy(const QString& path, qreal needed)
{
    DenseCopy found{path, 1};
    for (int d : Densities) {
        const QString candidate = atDensity(path, d);
        if (!QFileInfo::exists(candidate))
            continue;
        found = {candidate, d};
        if (d >= needed)
            break;
    }
    return found;
}

QImage atNeededDensity(const QImage& image, int density, qreal needed)
{
    // A 300-pixel-wide frame drawn at density 3 with needed 2 becomes 200 pixels wide.
    const QSize pixels(int(std::lround(image.width() * needed / density)),
                       int(std::lround(image.height() * needed / density)));
    QImage shown = image.size() == pixels ? image
                                          : image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(qGuiApp->devicePixelRatio());
    return shown;
}
