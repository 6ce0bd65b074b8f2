// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hangman's rope, shared by the gallows scenes and the title artwork.

#include <QPainterPath>
#include <QPointF>

class QPainter;

void drawRope(QPainter& p, const QPainterPath& path, qreal width = 3.2);

// Rope hanging `drop` pixels from `top` into a coiled knot; returns the point
// just below the knot.
QPointF drawRopeAndKnot(QPainter& p, QPointF top, qreal drop);

// The open loop of the noose, hanging below the knot.
void drawEmptyLoop(QPainter& p, QPointF belowKnot);
