// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letter_tile.h"
#include "paint_kit.h"
#include "rng.h"
#include "pictures.h"
#include "rope.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

// The title artwork: wooden letter tiles dropping into a row that spells the
// name, with the version number in gold beneath. Words other than the name
// are the game's to write, in the player's language.

namespace {

// One tile per character. splashPicture() indexes tiles 5 and 6, so it needs at least seven
// characters here.
const QString Name = QStringLiteral("WORDROP");

// The same seed gives the same stars on every run. Each star draws x, y, radius and alpha in that
// order, so changing the order moves every star.
void starfield(QPainter& p, const QRectF& area, int count, quint64 seed)
{
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const qreal r = rng.range(0.4, 1.2);
        p.setBrush(QColor(220, 230, 255, int(rng.range(60, 200))));
        p.drawEllipse(at, r, r);
    }
}

// Golden "3.0" with a dark outline and a warm glow behind it.
void version(QPainter& p, QPointF centre, qreal size)
{
    // One outline is built once and used for the glow, the gold fill and the highlight, so all
    // three line up exactly.
    const QPainterPath text = kit::textPath(QStringLiteral("3.0"), kit::serifBoldItalic(size), centre);
    // The glow is painted on a separate transparent layer so the blur smears only the glow, not
    // the picture already drawn. The inner painter's scope ends before blur() reads the layer.
    QImage glow = kit::layer(p);
    {
        QPainter g(&glow);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(255, 190, 60, 150), size * 0.12));
        g.setBrush(QColor(255, 190, 60, 150));
        g.drawPath(text);
    }
    // The glow radius is 8 % of the size, at least 2: size 62 gives int(4.96) = 4, size 44 gives
    // 3.
    kit::blur(glow, qMax(2, int(size * 0.08)));
    // The layer covers the painter's whole device at the same pixel ratio, so drawing it at the
    // origin puts the glow under the text.
    p.drawImage(0, 0, glow);

    const QRectF box = text.boundingRect();
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 246, 190));
    gold.setColorAt(0.45, QColor(246, 196, 70));
    gold.setColorAt(0.55, QColor(214, 150, 30));
    gold.setColorAt(1.0, QColor(250, 206, 96));
    p.setPen(QPen(QColor(70, 36, 6), qMax(1.0, size * 0.045), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.save();
    // The translucent white fill is clipped to the top 42 % of the text's box, giving a highlight.
    // save() and restore() keep the clip from reaching later drawing.
    p.setClipRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.42));
    p.drawPath(text);
    p.restore();
}

// Speed lines above a falling tile.
void streaks(QPainter& p, const Tile& t, qreal length)
{
    // Three lines sit at −0.3, 0 and +0.3 of the tile size. The outer two start 6 units lower, so
    // the middle streak is the longest.
    for (int i = -1; i <= 1; ++i) {
        const qreal x = t.centre.x() + i * t.size * 0.3;
        // Each streak fades from fully transparent at its far end to a warm white near the tile's
        // top.
        QLinearGradient fade(x, t.centre.y() - t.size * 0.6 - length, x, t.centre.y() - t.size * 0.55);
        fade.setColorAt(0, QColor(255, 255, 255, 0));
        fade.setColorAt(1, QColor(255, 240, 210, 150));
        p.setPen(QPen(QBrush(fade), qMax(1.0, t.size * 0.05), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, t.centre.y() - t.size * 0.6 - length + std::abs(i) * 6),
                   QPointF(x, t.centre.y() - t.size * 0.58));
    }
}

void shelf(QPainter& p, const QRectF& r)
{
    QLinearGradient top(0, r.top(), 0, r.bottom());
    top.setColorAt(0, QColor(170, 112, 60));
    top.setColorAt(0.3, QColor(128, 80, 40));
    top.setColorAt(1, QColor(70, 40, 18));
    QLinearGradient shade(0, r.bottom(), 0, r.bottom() + 14);
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    // The shadow band, 14 tall and inset 4 on each side, is painted before the board so it shows
    // only below it.
    p.fillRect(QRectF(r.left() + 4, r.bottom(), r.width() - 8, 14), shade);
    p.setPen(QPen(QColor(40, 22, 8), 1));
    p.setBrush(top);
    p.drawRoundedRect(r, 2, 2);
    p.setPen(QPen(QColor(230, 180, 120, 160), 1));
    // A light line one unit under the top edge picks out the board's front edge.
    p.drawLine(QPointF(r.left() + 2, r.top() + 1), QPointF(r.right() - 2, r.top() + 1));
}

}  // namespace

QImage splashPicture(int scale)
{
    QImage image = kit::canvas(400, 300, Qt::black, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient night(QPointF(140, 90), 360);
    night.setColorAt(0, QColor(44, 70, 132));
    night.setColorAt(0.5, QColor(22, 36, 82));
    night.setColorAt(1, QColor(8, 12, 34));
    p.fillRect(image.rect(), night);
    // Stars are scattered only over the top 140 units of the picture.
    starfield(p, QRectF(0, 0, 400, 140), 60, 23);

    const qreal shelfTop = 176;
    const qreal size = 46;
    QList<Tile> tiles;
    for (int i = 0; i < Name.size(); ++i) {
        // The tiles are 50 apart from x = 50 to 350. Their centre y is 176 − 23 − 1 = 152, so each
        // tile's lower edge sits one unit above the board.
        Tile t{Name[i], QPointF(50 + i * 50, shelfTop - size / 2 - 1), size, 0, quint64(100 + i), 0};
        tiles.append(t);
    }
    // The last two letters are still on their way down.
    tiles[5].centre.ry() -= 34;
    // Tiles 5 and 6 get a nonzero lift, which later keeps them out of the shadow pass.
    tiles[5].angle = -9;
    tiles[5].lift = 34;
    tiles[6].centre.ry() -= 92;
    tiles[6].angle = 14;
    tiles[6].lift = 92;
    tiles[2].angle = 3;
    tiles[4].angle = -2;

    // A noose waits above the row, the one hint of what a wrong letter costs.
    drawEmptyLoop(p, drawRopeAndKnot(p, QPointF(72, -2), 34));
    QRadialGradient stage(QPointF(200, 150), 190);
    stage.setColorAt(0, QColor(120, 150, 220, 70));
    stage.setColorAt(1, QColor(120, 150, 220, 0));
    // The soft blue glow is laid over the sky, stars and noose, but under the board and the tiles.
    p.fillRect(image.rect(), stage);

    shelf(p, QRectF(16, shelfTop, 368, 12));
    // Every shadow is drawn before any tile, so no shadow falls across a neighbouring tile.
    for (const Tile& t : tiles)
        if (t.lift == 0)
            drawTileShadow(p, t);
    // The higher tile gets the longer streaks: 44 against 26.
    streaks(p, tiles[5], 26);
    streaks(p, tiles[6], 44);
    for (const Tile& t : tiles)
        drawTile(p, t);

    // The version sits between the board at 176 and the tagline band that begins at 270.
    version(p, QPointF(200, 232), 62);
    // The band from y = 270 stays free for the tagline, which the game writes
    // in the player's language.
    return image;
}

QImage aboutPicture(int scale)
{
    QImage image = kit::canvas(450, 237, Qt::black, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient deep(0, 0, 0, 237);
    deep.setColorAt(0, QColor(14, 28, 78));
    deep.setColorAt(1, QColor(6, 12, 44));
    p.fillRect(image.rect(), deep);
    // Stars stay left of x = 232, where the text column begins.
    starfield(p, QRectF(0, 0, 232, 237), 40, 31);

    // The sphere, lit from the upper left, with faint lines of latitude and
    // longitude.
    const QPointF c(116, 120);
    const qreal r = 102;
    QRadialGradient halo(c, r + 16);
    // The halo's first stop is 102 / 118 − 0.02 ≈ 0.84, just inside the sphere's rim at about
    // 0.86. The globe drawn next covers everything inside the rim, so the glow shows only around
    // it.
    halo.setColorAt(r / (r + 16) - 0.02, QColor(90, 150, 255, 90));
    halo.setColorAt(1, QColor(90, 150, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r + 16, r + 16);
    QRadialGradient globe(c + QPointF(-38, -44), r * 1.5);
    globe.setColorAt(0, QColor(150, 200, 255));
    globe.setColorAt(0.35, QColor(50, 112, 214));
    globe.setColorAt(0.8, QColor(18, 46, 128));
    globe.setColorAt(1, QColor(8, 22, 70));
    p.setBrush(globe);
    p.drawEllipse(c, r, r);
    p.save();
    QPainterPath sphere;
    sphere.addEllipse(c, r, r);
    p.setClipPath(sphere);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(190, 220, 255, 45), 1));
    for (int k = -2; k <= 2; ++k)
        p.drawEllipse(c, r * std::cos(k * 0.55) * 0.999, r);
    for (int k = -3; k <= 3; ++k) {
        // Parallels are flat ellipses at height r·sin(k·0.42) with half-width r·cos(k·0.42); k =
        // ±3 gives about ±0.95·r.
        const qreal y = c.y() + r * std::sin(k * 0.42);
        const qreal half = r * std::cos(k * 0.42);
        p.drawEllipse(QPointF(c.x(), y), half, half * 0.12);
    }
    // restore() drops the sphere clip before the shine and the tiles are drawn.
    p.restore();
    QRadialGradient shine(c + QPointF(-42, -54), 36);
    shine.setColorAt(0, QColor(255, 255, 255, 140));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(c + QPointF(-42, -54), 36, 26);

    // Tiles follow the curve of the sphere.
    const qreal size = 25;
    for (int i = 0; i < Name.size(); ++i) {
        // a = (i − 3) · 0.22 radians, so the middle letter stands upright at the top. The centres
        // lie on a circle of radius 150 around (116, 242): tile 3 at (116, 92), tile 0 near (24,
        // 124). The angle a × 57.3 turns radians into degrees.
        const qreal a = (i - 3) * 0.22;
        Tile t{Name[i], QPointF(c.x() + 150 * std::sin(a), c.y() - 8 - 150 * std::cos(a) + 150 - 20),
               size, a * 57.3, quint64(200 + i), 0};
        drawTileShadow(p, t);
        drawTile(p, t);
    }
    // The version is centred at (116, 162), inside the sphere below the arc of tiles.
    version(p, c + QPointF(0, 42), 44);

    // A quiet panel for the dark texts in the right-hand column; the title
    // stays on the dark blue above it.
    const QRectF panel(238, 68, 206, 162);
    QLinearGradient card(panel.topLeft(), panel.bottomLeft());
    card.setColorAt(0, QColor(232, 238, 250));
    card.setColorAt(1, QColor(196, 212, 238));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(panel.translated(2, 3), 9, 9);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.setBrush(card);
    p.drawRoundedRect(panel, 9, 9);
    return image;
}

QImage iconPicture(int size)
{
    QImage image = kit::canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // At 16 pixels or fewer, the icon is one upright tile filling the square less one pixel, with
    // no shadow.
    if (size <= 16) {
        drawTile(p, Tile{QChar('W'), QPointF(s / 2, s / 2), s - 1, 0, 1, 0});
        return image;
    }
    // Larger icons get a tile 74 % of the size, set a little left of centre and tilted by −8, with
    // its shadow drawn first.
    Tile t{QChar('W'), QPointF(s * 0.47, s * 0.5), s * 0.74, -8, 1, s * 0.05};
    drawTileShadow(p, t);
    drawTile(p, t);
    return image;
}
