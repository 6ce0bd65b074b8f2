// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "load_clip.h"

#include "letter_tile.h"
#include "paint_kit.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr int LeastFrames = 24;
constexpr int HopFrames = 8;   // time in the air
constexpr int Stagger = 2;     // frames between one tile's take-off and the next
constexpr qreal HopHeight = 13;
constexpr qreal TileSize = 28;
constexpr qreal TilePitch = 36;
constexpr qreal Margin = 8;
const QColor WindowGrey(239, 239, 239);

}  // namespace

QList<QImage> loadClipFrames(const QString& word, int scale)
{
    const qsizetype n = word.size();
    const qreal shrink = qMin(1.0, (ClipWidth - 2 * Margin) / (TilePitch * (n - 1) + TileSize));
    const qreal size = TileSize * shrink;
    const qreal pitch = TilePitch * shrink;
    const qreal left = (ClipWidth - pitch * (n - 1)) / 2;
    const qreal rest = ClipHeight - 5 - size / 2;
    // The last tile is down again before the clip starts over.
    const int frameCount = qMax(LeastFrames, int(n - 1) * Stagger + HopFrames);

    QList<QImage> frames;
    for (int f = 0; f < frameCount; ++f) {
        QImage frame = kit::canvas(ClipWidth, ClipHeight, WindowGrey, scale);
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        QList<Tile> tiles;
        for (int i = 0; i < n; ++i) {
            Tile t{word[i], QPointF(left + i * pitch, rest), size, 0, quint64(300 + i), 0};
            const int airborne = f - i * Stagger;
            if (airborne > 0 && airborne < HopFrames) {
                // Thrown up and falling back under gravity, with a little spin.
                const qreal u = qreal(airborne) / HopFrames;
                t.lift = 4 * HopHeight * u * (1 - u);
                t.centre.ry() -= t.lift;
                t.angle = 8 * std::sin(2 * std::numbers::pi * u);
            }
            tiles.append(t);
        }
        for (const Tile& t : tiles) {
            Tile shadow = t;
            shadow.centre.ry() = rest;
            shadow.angle = 0;
            drawTileShadow(p, shadow);
        }
        for (const Tile& t : tiles)
            drawTile(p, t);
        frames.append(frame);
    }
    return frames;
}
