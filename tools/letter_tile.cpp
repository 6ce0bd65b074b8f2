// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letter_tile.h"

#include "paint_kit.h"
#include "rng.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

QPainterPath body(qreal s)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(-s / 2, -s / 2, s, s), s * 0.14, s * 0.14);
    return path;
}

}  // namespace

// A soft shadow falling down and to the right; the higher the tile, the
// further, wider and fainter it falls.
void drawTileShadow(QPainter& p, const Tile& t)
{
    const qreal s = t.size;
    const int radius = std::max(1, int(std::lround(s * 0.05 + t.lift * 0.12)));
    const qreal reach = s * 0.07 + t.lift * 0.3;
    const int side = int(std::ceil(s * 1.5)) + 6 * radius;
    QImage shadow = kit::canvas(side, side, Qt::transparent, p.device()->devicePixelRatio());
    {
        QPainter sp(&shadow);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.translate(side / 2.0, side / 2.0);
        sp.rotate(t.angle);
        sp.setPen(Qt::NoPen);
        sp.setBrush(QColor(30, 16, 0, int(150 / (1.0 + 1.5 * t.lift / s))));
        sp.drawPath(body(s));
    }
    kit::blur(shadow, radius);
    p.drawImage(t.centre + QPointF(reach * 0.8, reach) - QPointF(side / 2.0, side / 2.0), shadow);
}

void drawTile(QPainter& p, const Tile& t)
{
    const qreal s = t.size;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(t.centre);
    p.rotate(t.angle);
    p.setPen(Qt::NoPen);

    // Thickness: the darker edge that shows below and to the right.
    const qreal depth = std::max(1.0, s * 0.06);
    p.setBrush(QColor(112, 66, 28));
    p.drawPath(body(s).translated(depth * 0.6, depth));

    const QPainterPath face = body(s);
    QLinearGradient wood(-s / 2, -s / 2, s / 2, s / 2);
    wood.setColorAt(0.0, QColor(246, 214, 153));
    wood.setColorAt(0.55, QColor(226, 176, 108));
    wood.setColorAt(1.0, QColor(196, 136, 72));
    p.setBrush(wood);
    p.drawPath(face);

    // Grain: gently waving lines, a little different on every tile.
    if (s >= 14) {
        p.save();
        p.setClipPath(face);
        Rng rng(t.seed);
        const int lines = 7;
        for (int i = 0; i < lines; ++i) {
            const qreal y0 = -s / 2 + s * (i + 0.5 + rng.range(-0.3, 0.3)) / lines;
            const qreal wave = s * rng.range(0.02, 0.06);
            const qreal phase = rng.range(0, 6.28);
            QPainterPath grain;
            for (int k = 0; k <= 24; ++k) {
                const qreal x = -s / 2 + s * k / 24.0;
                const qreal y = y0 + wave * std::sin(phase + k * 0.45);
                k == 0 ? grain.moveTo(x, y) : grain.lineTo(x, y);
            }
            p.setPen(QPen(QColor(140, 84, 34, int(rng.range(30, 70))), std::max(0.6, s * rng.range(0.008, 0.02))));
            p.setBrush(Qt::NoBrush);
            p.drawPath(grain);
        }
        p.restore();
        p.setPen(Qt::NoPen);
    }

    // Bevel: lit edge on the upper left, shaded edge on the lower right.
    QLinearGradient bevel(-s / 2, -s / 2, s / 2, s / 2);
    bevel.setColorAt(0.0, QColor(255, 250, 235, 200));
    bevel.setColorAt(0.5, QColor(255, 240, 210, 0));
    bevel.setColorAt(0.5, QColor(90, 50, 10, 0));
    bevel.setColorAt(1.0, QColor(90, 50, 10, 150));
    const qreal rim = std::max(0.8, s * 0.045);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(-s / 2 + rim / 2, -s / 2 + rim / 2, s - rim, s - rim), s * 0.12, s * 0.12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(bevel), rim));
    p.drawPath(inner);
    p.setPen(QPen(QColor(120, 72, 30, 160), std::max(0.6, s * 0.012)));
    p.drawPath(face);

    // The letter is carved: a light lip below right, then the dark cut.
    // Tiny tiles get a larger letter so it still reads.
    const QPainterPath letter = kit::textPath(QString(t.letter), kit::sansBold(s * (s < 20 ? 0.8 : 0.64)), QPointF(0, 0));
    p.setPen(Qt::NoPen);
    if (s >= 20) {
        p.setBrush(QColor(255, 236, 196, 170));
        p.drawPath(letter.translated(s * 0.025, s * 0.03));
    }
    QLinearGradient ink(0, -s / 3, 0, s / 3);
    ink.setColorAt(0, QColor(58, 30, 10));
    ink.setColorAt(1, QColor(92, 50, 18));
    p.setBrush(ink);
    p.drawPath(letter);
    p.restore();
}
