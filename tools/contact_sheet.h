// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QString>

// One overview picture of every generated picture and some clip frames, for
// reviewing the artwork at a glance.
struct SheetEntry {
    QString caption;
    QImage image;
    int zoom = 1;
};

QImage contactSheet(const QList<QList<SheetEntry>>& rows);
