// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPixmap>
#include <QString>

class QLabel;

// A picture from the program's resources at the player's zoom, sharp on the
// screens in use: made from the copy drawn at the least density that is
// enough (name.png, name@2x.png or name@3x.png), made smaller where it is
// more, and never made larger but from the densest copy there is.
QPixmap loadPicture(const QString& resource);

// Shows the picture on `label`, and again at each new zoom.
void showPicture(QLabel* label, const QString& resource);
// The resource `label` shows, if showPicture gave it one.
QString shownPicture(const QLabel* label);
