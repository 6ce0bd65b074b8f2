// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "density.h"

#include <QLabel>
#include <QVariant>

namespace {
// Under this label property showPicture keeps the resource's name, so the picture can be made
// again at a new zoom.
constexpr char PictureProperty[] = "zoomPicture";
}

QPixmap loadPicture(const QString& resource)
{
    const qreal needed = neededDensity();
    const DenseCopy copy = denseCopy(resource, needed);
    const QImage image(copy.path);
    // A copy that cannot be read gives an empty pixmap, not an error.
    if (image.isNull())
        return {};
    return QPixmap::fromImage(atNeededDensity(image, copy.density, needed));
}

void showPicture(QLabel* label, const QString& resource)
{
    // The name is kept even when the picture fails to load, so shownPicture still reports it.
    label->setProperty(PictureProperty, resource);
    label->setPixmap(loadPicture(resource));
}

QString shownPicture(const QLabel* label)
{
    return label->property(PictureProperty).toString();
}
