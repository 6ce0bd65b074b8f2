// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPixmap>
#include <QString>

// A picture from the program's resources, sharp on the screens in use: where
// any screen has more than one pixel to a unit, the copy drawn at twice the
// size (name@2x.png) if there is one. Qt does this for icons, not for pixmaps.
QPixmap loadPicture(const QString& resource);
