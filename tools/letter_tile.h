// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The wooden letter tile that the title artwork, the icon and the loading clip
// are built from. Light comes from the upper left in every picture.

#include <QChar>
#include <QPointF>

class QPainter;

struct Tile {
    QChar letter;
    QPointF centre;
    qreal size = 40;
    qreal angle = 0;      // degrees, clockwise
    quint64 seed = 1;     // varies the grain from tile to tile
    qreal lift = 0;       // height above the surface it casts its shadow on
};

void drawTileShadow(QPainter& p, const Tile& tile);
void drawTile(QPainter& p, const Tile& tile);
