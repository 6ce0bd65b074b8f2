// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QGuiApplication>

QPixmap loadPicture(const QString& resource)
{
    if (qGuiApp->devicePixelRatio() > 1) {
        QString dense = resource;
        dense.insert(dense.lastIndexOf(u'.'), QStringLiteral("@2x"));
        // Loaded under its @2x name, the picture knows its own density.
        const QPixmap pixmap(dense);
        if (!pixmap.isNull())
            return pixmap;
    }
    return QPixmap(resource);
}
