// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "zoom.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QVariant>
#include <cmath>

namespace {
constexpr char PictureProperty[] = "zoomPicture";
// The densities the generator draws each picture at.
constexpr int Densities[] = {1, 2, 3};

QString atDensity(const QString& resource, int density)
{
    if (density == 1)
        return resource;
    QString dense = resource;
    return dense.insert(dense.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(density));
}
}

QPixmap loadPicture(const QString& resource)
{
    const qreal screen = qGuiApp->devicePixelRatio();
    const qreal needed = screen * Zoom::factor();
    QImage image;
    int density = 1;
    for (int d : Densities) {
        QImage found(atDensity(resource, d));
        if (found.isNull())
            continue;
        image = std::move(found);
        density = d;
        if (d >= needed)
            break;
    }
    if (image.isNull())
        return {};
    const QSize pixels(int(std::lround(image.width() * needed / density)),
                       int(std::lround(image.height() * needed / density)));
    if (image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(screen);
    return pixmap;
}

void showPicture(QLabel* label, const QString& resource)
{
    label->setProperty(PictureProperty, resource);
    label->setPixmap(loadPicture(resource));
}

QString shownPicture(const QLabel* label)
{
    return label->property(PictureProperty).toString();
}
