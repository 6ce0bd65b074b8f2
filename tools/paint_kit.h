// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared drawing helpers of the asset generator: fonts, canvases, blur and
// colour mixing.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

class QPainter;

namespace kit {

// Registers the font files the artwork is drawn with; exits if one is missing,
// because a substitute font would silently change the pictures.
void loadFonts();
QFont sansBold(qreal pixelSize);
QFont serifBoldItalic(qreal pixelSize);
QFont sans(qreal pixelSize);

// Outline of a text whose centre lies at `centre`.
QPainterPath textPath(const QString& text, const QFont& font, QPointF centre);

// A canvas `scale` times as many pixels across as its size, painted in the
// picture's own units, so the same drawing code makes the sharper copy for
// high-density screens.
QImage canvas(int width, int height, QColor fill = Qt::transparent, qreal scale = 1);
// A transparent canvas over the whole of the picture a painter draws on.
QImage layer(const QPainter& p);
// Radius in the picture's units.
void blur(QImage& image, int radius);
QColor mix(QColor a, QColor b, double t);
void save(const QImage& image, const QString& path);

}  // namespace kit
