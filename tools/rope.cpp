// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rope.h"

#include <QLinearGradient>
#include <QPainter>

void drawRope(QPainter& p, const QPainterPath& path, qreal width)
{
    p.setBrush(Qt::NoBrush);
    // The dark stroke is 1.2 wider than the light body drawn over it, leaving a 0.6 border on each
    // side.
    p.setPen(QPen(QColor(92, 70, 38), width + 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(QColor(206, 172, 112), width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    // The twist of the strands.
    p.setPen(QPen(QColor(120, 92, 52, 160), 0.8, Qt::DotLine));
    p.drawPath(path);
}

QPointF drawRopeAndKnot(QPainter& p, QPointF top, qreal drop)
{
    QPainterPath rope(top);
    // The line runs 2 units past `drop`, so it reaches under the first wrap.
    rope.lineTo(top + QPointF(0, drop + 2));
    drawRope(p, rope);
    const int wraps = 6;
    for (int i = 0; i < wraps; ++i) {
        // The wraps are 3 units apart but 3.6 tall, so each overlaps the one before it by 0.6.
        // They are drawn top to bottom, so lower wraps cover higher ones.
        const QRectF wrap(top.x() - 4.2, top.y() + drop + i * 3, 8.4, 3.6);
        QLinearGradient lit(wrap.left(), 0, wrap.right(), 0);
        lit.setColorAt(0, QColor(226, 196, 138));
        lit.setColorAt(1, QColor(140, 106, 60));
        p.setPen(QPen(QColor(92, 70, 38), 0.8));
        p.setBrush(lit);
        p.drawRoundedRect(wrap, 1.6, 1.6);
    }
    // The returned point is 6 × 3 = 18 units below where the wraps begin; the last wrap reaches
    // 0.6 beyond it.
    return top + QPointF(0, drop + wraps * 3);
}

void drawEmptyLoop(QPainter& p, QPointF belowKnot)
{
    QPainterPath loop;
    // The ellipse is centred 20 below the point with a vertical radius of 19, so its top starts 1
    // unit below the knot.
    loop.addEllipse(belowKnot + QPointF(0, 20), 10, 19);
    drawRope(p, loop);
}
