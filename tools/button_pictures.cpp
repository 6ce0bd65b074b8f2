// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint_kit.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

// The three 24 x 22 button pictures beside the clock. Transparent around the
// drawing, so they sit on any window colour.

namespace {

// Every picture is drawn in these 24 x 22 units; scale is passed on to kit::canvas with them.
constexpr int W = 24;
constexpr int H = 22;

// A shaded speaker cone with a highlight line; waves adds three sound arcs to its right.
void speaker(QPainter& p, bool waves)
{
    const QPolygonF cone{{2.5, 8}, {7, 8}, {12.5, 3}, {12.5, 19}, {7, 14}, {2.5, 14}};
    QLinearGradient metal(2, 3, 13, 19);
    metal.setColorAt(0, QColor(150, 156, 170));
    metal.setColorAt(0.5, QColor(80, 86, 100));
    metal.setColorAt(1, QColor(34, 36, 44));
    p.setPen(QPen(QColor(24, 26, 32), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(metal);
    p.drawPolygon(cone);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    p.drawLine(QPointF(3.5, 9), QPointF(6.5, 9));
    if (!waves)
        return;
    p.setBrush(Qt::NoBrush);
    const QPointF c(12.5, 11);
    for (int i = 0; i < 3; ++i) {
        // The radii are 3.5, 6.8 and 10.1, and the alpha falls from 255 to 210 to 165, so the
        // outer waves fade.
        const qreal r = 3.5 + i * 3.3;
        p.setPen(QPen(QColor(36, 110, 220, 255 - i * 45), 1.6, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree: the arc starts at -45° and sweeps 90°, a quarter
        // circle facing right from the cone's mouth at (12.5, 11).
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

}  // namespace

QImage soundOnPicture(int scale)
{
    QImage image = kit::canvas(W, H, Qt::transparent, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    speaker(p, true);
    return image;
}

QImage soundOffPicture(int scale)
{
    QImage image = kit::canvas(W, H, Qt::transparent, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The speaker keeps its waves, and the bar is drawn over them.
    speaker(p, true);
    // A red bar across, with a pale edge so it reads on the dark speaker.
    p.setPen(QPen(QColor(255, 255, 255, 200), 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 19.5), QPointF(21, 2.5));
    p.setPen(QPen(QColor(214, 28, 28), 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 19.5), QPointF(21, 2.5));
    return image;
}

QImage timerPicture(int scale)
{
    QImage image = kit::canvas(W, H, Qt::transparent, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(12, 11);
    QLinearGradient rim(2, 1, 22, 21);
    rim.setColorAt(0, QColor(196, 202, 214));
    rim.setColorAt(1, QColor(54, 60, 74));
    p.setPen(QPen(QColor(30, 34, 44), 0.8));
    p.setBrush(rim);
    p.drawEllipse(c, 10.2, 10.2);
    QRadialGradient face(c + QPointF(-3, -3), 12);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(214, 222, 234));
    p.setBrush(face);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 8.2, 8.2);
    for (int h = 0; h < 12; ++h) {
        // Each tick is 30° on from the last; x uses sin and y uses -cos, so h = 0 points up on a
        // y-down canvas.
        const qreal a = h * M_PI / 6;
        // Ticks at 12, 3, 6 and 9 are longer and thicker: they start at radius 5.6 instead of 6.6,
        // and all end at 7.6.
        const qreal inner = h % 3 == 0 ? 5.6 : 6.6;
        p.setPen(QPen(QColor(40, 44, 56), h % 3 == 0 ? 1.3 : 0.8));
        p.drawLine(c + QPointF(std::sin(a) * inner, -std::cos(a) * inner),
                   c + QPointF(std::sin(a) * 7.6, -std::cos(a) * 7.6));
    }
    auto hand = [&](qreal hours, qreal length, qreal width, QColor colour) {
        // Hours are on the 12-hour dial, so 1 hour is 30°.
        const qreal a = hours * M_PI / 6;
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::sin(a) * length, -std::cos(a) * length));
    };
    // The hour hand at 10.2 hours points to 306°.
    hand(10.2, 4.4, 1.7, QColor(30, 34, 44));
    // The long minute hand at 2.0 points to 60°, ten past.
    hand(2.0, 6.4, 1.3, QColor(30, 34, 44));
    // The thin red second hand at 6.6 points to 198°, just past the bottom.
    hand(6.6, 6.8, 0.8, QColor(210, 30, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    p.drawEllipse(c, 1.2, 1.2);
    return image;
}
