// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint_kit.h"
#include "rng.h"
#include "pictures.h"
#include "rope.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

// One scene for all eight stages: a gallows on a hill at dusk, the sun low on
// the upper left. Only the figure changes, except for the lost stage, which
// darkens the scene and lights the figure with two spotlights.

namespace {

// Every stage is painted in these 250 x 300 units.
constexpr int W = 250;
constexpr int H = 300;
// The x of the rope and of the hanging figure's centre line.
constexpr qreal RopeX = 146;

// A shallow parabola that is lowest at x = 100 (y 254); it reaches 260 at x = 0 and 200, 267.5 at
// x = 250, and about 255.3 under the rope.
qreal groundY(qreal x) { return 254 + 0.0006 * (x - 100) * (x - 100); }

void drawSky(QPainter& p)
{
    // The gradient spans y 0 to 250, so the strip below keeps the last, warmest colour.
    QLinearGradient sky(0, 0, 0, 250);
    sky.setColorAt(0.0, QColor(58, 88, 140));
    sky.setColorAt(0.45, QColor(126, 160, 204));
    sky.setColorAt(0.8, QColor(236, 206, 168));
    sky.setColorAt(1.0, QColor(246, 190, 130));
    p.fillRect(0, 0, W, H, sky);

    // The sun sits near the upper left corner, and its glow fades to nothing at radius 120.
    QRadialGradient sun(QPointF(16, 20), 120);
    sun.setColorAt(0.0, QColor(255, 246, 214, 235));
    sun.setColorAt(0.12, QColor(255, 236, 180, 200));
    sun.setColorAt(0.4, QColor(255, 220, 160, 60));
    sun.setColorAt(1.0, QColor(255, 220, 160, 0));
    p.fillRect(0, 0, W, H, sun);

    // Thin clouds lit from below left, kept clear of the figure.
    Rng rng(7);
    // Fixed positions and a constant seed give the same clouds at every stage; the figure's column
    // round x = 146 is kept clear.
    const QPointF clouds[] = {QPointF(212, 58), QPointF(96, 150), QPointF(222, 150)};
    for (QPointF at : clouds) {
        for (int k = 0; k < 5; ++k) {
            // Five puffs set 9 apart, starting 26 left of the cloud's point, each with a random
            // lift, width and height.
            const QRectF puff(at.x() + k * 9 - 26, at.y() - rng.range(2, 6), rng.range(20, 30), rng.range(6, 9));
            QLinearGradient lit(puff.topLeft(), puff.bottomLeft());
            lit.setColorAt(0, QColor(255, 255, 255, 70));
            lit.setColorAt(1, QColor(255, 226, 200, 110));
            p.setBrush(lit);
            p.setPen(Qt::NoPen);
            p.drawEllipse(puff);
        }
    }
}

void drawHills(QPainter& p)
{
    // The ridge line is the sum of two sines, sampled every 5 units and closed along the bottom
    // edge of the picture.
    auto ridge = [&](qreal base, qreal amp, qreal freq, qreal phase, QColor top, QColor bottom) {
        QPainterPath hill;
        hill.moveTo(0, H);
        for (int x = 0; x <= W; x += 5)
            hill.lineTo(x, base - amp * std::sin(phase + x * freq) - amp * 0.4 * std::sin(phase * 2 + x * freq * 2.7));
        hill.lineTo(W, H);
        hill.closeSubpath();
        // The two sines together reach at most 1.4 amp above base, so the fill starts at the
        // ridge's highest point and ends 40 below base.
        QLinearGradient fill(0, base - amp * 1.4, 0, base + 40);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        p.setBrush(fill);
        p.setPen(Qt::NoPen);
        p.drawPath(hill);
    };
    // The far, paler ridge is drawn first so the nearer, darker one covers its foot.
    ridge(222, 9, 0.021, 0.8, QColor(150, 140, 178), QColor(184, 160, 170));
    ridge(238, 7, 0.033, 2.1, QColor(112, 120, 146), QColor(140, 136, 150));
}

void drawGround(QPainter& p)
{
    QPainterPath ground;
    ground.moveTo(0, H);
    // The ground outline follows groundY every 2 units and is closed along the bottom edge.
    for (int x = 0; x <= W; x += 2)
        ground.lineTo(x, groundY(x));
    ground.lineTo(W, H);
    ground.closeSubpath();
    QLinearGradient soil(0, 250, 0, H);
    soil.setColorAt(0.0, QColor(122, 150, 68));
    soil.setColorAt(0.25, QColor(88, 118, 52));
    soil.setColorAt(1.0, QColor(48, 66, 32));
    p.setBrush(soil);
    p.setPen(Qt::NoPen);
    p.drawPath(ground);

    // The ground line: dark edge with a sunlit lip just above it.
    QPainterPath edge;
    for (int x = 0; x <= W; x += 2)
        x == 0 ? edge.moveTo(x, groundY(x)) : edge.lineTo(x, groundY(x));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 228, 150, 150), 1.2));
    // The pale lip is drawn 0.8 above the line and the dark edge 0.6 below it, so the edge
    // overlaps the lip's lower side.
    p.drawPath(edge.translated(0, -0.8));
    p.setPen(QPen(QColor(44, 62, 26), 1.4));
    p.drawPath(edge.translated(0, 0.6));

    Rng rng(11);
    for (int i = 0; i < 70; ++i) {
        const qreal x = rng.range(0, W);
        // Each blade starts a random depth below the ground line, so none stand above the horizon.
        const qreal y = groundY(x) + rng.range(1, 40) * rng.next();
        const qreal h = rng.range(2, 5);
        const qreal lean = rng.range(-1.5, 2.0);
        // Each blade takes the light or the dark green at even odds.
        p.setPen(QPen(QColor(rng.next() < 0.5 ? QColor(150, 176, 80) : QColor(60, 86, 36)), 1.0, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + lean, y - h));
    }
}

// Soft shadows on the ground, cast to the right.
void drawGroundShadow(QPainter& p, QPointF foot, qreal length, qreal strength)
{
    // A gradient of unit radius, drawn as a unit circle; the transform below stretches both into
    // the shadow's ellipse.
    QRadialGradient shade(QPointF(0, 0), 1);
    shade.setColorAt(0, QColor(20, 30, 10, int(120 * strength)));
    shade.setColorAt(1, QColor(20, 30, 10, 0));
    p.save();
    // The ellipse centre sits length / 2 to the right of the foot, with half-width length / 2 + 6
    // and half-height 4.5, so the shadow reaches right, away from the sun.
    p.translate(foot.x() + length / 2, foot.y() + 1.5);
    p.scale(length / 2 + 6, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    p.restore();
}

void woodGrain(QPainter& p, const QRectF& r, bool vertical, quint64 seed)
{
    Rng rng(seed);
    p.save();
    // The clip keeps the curved streaks inside the beam; save and restore remove it again.
    p.setClipRect(r);
    for (int i = 0; i < 5; ++i) {
        // Each of the five streaks sits at a random place across the beam's width or height, and
        // wavers by a few units along its length.
        const qreal at = rng.range(0.15, 0.85);
        QPainterPath g;
        if (vertical) {
            const qreal x = r.left() + r.width() * at;
            g.moveTo(x, r.top());
            g.cubicTo(x + rng.range(-2, 2), r.top() + r.height() * 0.3, x + rng.range(-2, 2),
                      r.top() + r.height() * 0.7, x + rng.range(-1, 1), r.bottom());
        } else {
            const qreal y = r.top() + r.height() * at;
            g.moveTo(r.left(), y);
            g.cubicTo(r.left() + r.width() * 0.3, y + rng.range(-2, 2), r.left() + r.width() * 0.7,
                      y + rng.range(-2, 2), r.right(), y + rng.range(-1, 1));
        }
        p.setPen(QPen(QColor(70, 40, 16, 90), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(g);
    }
    p.restore();
}

void beam(QPainter& p, const QRectF& r, bool vertical, quint64 seed)
{
    // The shading runs across the beam: left to right for a post and top to bottom for a
    // crossbeam, light on the sun's side.
    QLinearGradient wood = vertical ? QLinearGradient(r.left(), 0, r.right(), 0) : QLinearGradient(0, r.top(), 0, r.bottom());
    wood.setColorAt(0.0, QColor(214, 170, 110));
    wood.setColorAt(0.35, QColor(176, 126, 72));
    wood.setColorAt(1.0, QColor(104, 66, 34));
    p.setPen(QPen(QColor(62, 38, 18), 1.0));
    p.setBrush(wood);
    p.drawRect(r);
    // The grain is inset by one unit so it stays inside the outline.
    woodGrain(p, r.adjusted(1, 1, -1, -1), vertical, seed);
}

void bolt(QPainter& p, QPointF at)
{
    // The highlight is offset up and left, toward the sun.
    QRadialGradient head(at - QPointF(0.7, 0.7), 2.4);
    head.setColorAt(0, QColor(200, 200, 190));
    head.setColorAt(1, QColor(50, 48, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(head);
    p.drawEllipse(at, 1.8, 1.8);
}

void drawGallows(QPainter& p)
{
    // The post's foot is at groundY(58), about 255.1.
    const qreal foot = groundY(58);
    drawGroundShadow(p, QPointF(62, foot), 70, 1.0);

    // Earth heaped round the foot of the post.
    QRadialGradient mound(QPointF(54, foot - 2), 24);
    mound.setColorAt(0, QColor(120, 96, 60));
    mound.setColorAt(1, QColor(84, 70, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(mound);
    // The chord from 0° to 180° is the upper half of the ellipse, a heap of earth.
    p.drawChord(QRectF(36, foot - 6, 44, 14), 0, 180 * 16);

    // Diagonal brace between post and beam.
    const QPolygonF brace{{63, 92}, {63, 80}, {104, 37}, {116, 37}};
    QLinearGradient braceWood(70, 60, 80, 70);
    braceWood.setColorAt(0, QColor(200, 156, 98));
    braceWood.setColorAt(1, QColor(118, 76, 40));
    p.setPen(QPen(QColor(62, 38, 18), 1.0));
    p.setBrush(braceWood);
    p.drawPolygon(brace);

    // The post runs from y 24 to foot + 4, just below the ground line; the crossbeam spans x 38 to
    // 182, and its underside at y 37 is where the rope hangs.
    beam(p, QRectF(51, 24, 13, foot - 20), true, 3);
    beam(p, QRectF(38, 24, 144, 13), false, 5);
    // End grain of the beam where it meets the light.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 186, 130));
    // A lighter strip on the beam's left end, the side facing the sun.
    p.drawRect(QRectF(38, 24.5, 2.5, 12));

    bolt(p, QPointF(57.5, 30.5));
    bolt(p, QPointF(67, 86));
    bolt(p, QPointF(109, 30.5));
}

// Rope and knot; the loop hangs empty or closes round the figure's neck.
void drawNoose(QPainter& p, bool occupied)
{
    // The returned point is where the empty loop or the short rope to the head starts.
    const QPointF knot = drawRopeAndKnot(p, QPointF(RopeX, 37), 23);
    if (!occupied) {
        drawEmptyLoop(p, knot);
        return;
    }
    QPainterPath toHead(knot);
    // With a figure in place, only 8 units of rope join the knot to the top of the head.
    toHead.lineTo(knot + QPointF(0, 8));
    drawRope(p, toHead);
}

enum class Face { Worried, Gone };

struct Limb {
    // The start point, the control point and the end point of a quadratic curve; the hand or shoe
    // sits at c.
    QPointF a, b, c;
};

void drawLimb(QPainter& p, const Limb& l, qreal width, QColor cloth, QColor end, qreal endSize)
{
    QPainterPath path(l.a);
    path.quadTo(l.b, l.c);
    p.setBrush(Qt::NoBrush);
    // Three strokes on one curve: a dark outline 2 units wider, the cloth colour, then a thin
    // lighter stripe shifted up and left as a highlight.
    p.setPen(QPen(QColor(30, 22, 22), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(cloth, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kit::mix(cloth, Qt::white, 0.35), width * 0.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path.translated(-width * 0.22, -0.5));
    // The hand or shoe is a slightly flattened ellipse at the limb's end, lit from the upper left.
    QRadialGradient g(l.c - QPointF(endSize * 0.4, endSize * 0.4), endSize * 1.6);
    g.setColorAt(0, kit::mix(end, Qt::white, 0.3));
    g.setColorAt(1, kit::mix(end, Qt::black, 0.35));
    p.setPen(QPen(QColor(30, 22, 22), 1));
    p.setBrush(g);
    p.drawEllipse(l.c, endSize, endSize * 0.9);
}

const QColor Shirt(178, 64, 52);
const QColor Trousers(52, 66, 98);
const QColor Skin(238, 196, 150);
const QColor Shoe(44, 34, 30);

void drawHead(QPainter& p, Face face)
{
    const QPointF c(RopeX, 99);
    p.save();
    p.translate(c);
    // The lost face is turned 14°, clockwise on this y-down canvas; save and restore keep the ring
    // under the chin upright.
    if (face == Face::Gone)
        p.rotate(14);
    QRadialGradient skin(QPointF(-5, -6), 20);
    skin.setColorAt(0, QColor(252, 224, 188));
    skin.setColorAt(0.6, Skin);
    skin.setColorAt(1, QColor(186, 134, 96));
    p.setPen(QPen(QColor(60, 36, 24), 1.2));
    p.setBrush(skin);
    p.drawEllipse(QPointF(0, 0), 14, 14.5);
    // Hair.
    QPainterPath hair;
    hair.moveTo(-13, -4);
    hair.cubicTo(-14, -16, 8, -20, 13.5, -6);
    hair.cubicTo(6, -12, -4, -12, -13, -4);
    p.setBrush(QColor(84, 52, 30));
    p.setPen(Qt::NoPen);
    p.drawPath(hair);

    p.setPen(QPen(QColor(40, 26, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (face == Face::Worried) {
        p.setBrush(QColor(40, 26, 20));
        p.drawEllipse(QPointF(-5, 0), 1.4, 2.0);
        p.drawEllipse(QPointF(5, 0), 1.4, 2.0);
        p.setBrush(Qt::NoBrush);
        // The brows slope up toward the middle, over small eyes and a wavy mouth.
        p.drawLine(QPointF(-8, -5), QPointF(-3, -6.5));
        p.drawLine(QPointF(8, -5), QPointF(3, -6.5));
        QPainterPath mouth;
        mouth.moveTo(-4, 8);
        mouth.quadTo(-2, 6, 0, 8);
        mouth.quadTo(2, 10, 4, 8);
        p.drawPath(mouth);
    } else {
        // Crossed eyes and a flat mouth for the lost stage.
        for (qreal x : {-5.0, 5.0}) {
            p.drawLine(QPointF(x - 2.2, -2.2), QPointF(x + 2.2, 2.2));
            p.drawLine(QPointF(x - 2.2, 2.2), QPointF(x + 2.2, -2.2));
        }
        p.drawLine(QPointF(-4, 8), QPointF(4, 8));
    }
    p.restore();

    // The noose closes under the chin.
    QPainterPath ring;
    // The ring spans 7 units on each side of the rope and sags to y 119 under the chin, drawn
    // after the head so it lies on top.
    ring.moveTo(RopeX - 7, 112);
    ring.quadTo(RopeX, 119, RopeX + 7, 112);
    drawRope(p, ring, 3.0);
}

void drawTorso(QPainter& p)
{
    QPainterPath torso;
    // The shoulders arch between y 121 and 115, and the body narrows to a waist at y 168; the belt
    // covers y 163 to 167.
    torso.moveTo(RopeX - 15, 121);
    torso.quadTo(RopeX, 115, RopeX + 15, 121);
    torso.lineTo(RopeX + 11, 168);
    torso.quadTo(RopeX, 171, RopeX - 11, 168);
    torso.closeSubpath();
    QLinearGradient cloth(RopeX - 15, 0, RopeX + 15, 0);
    cloth.setColorAt(0, kit::mix(Shirt, Qt::white, 0.25));
    cloth.setColorAt(0.5, Shirt);
    cloth.setColorAt(1, kit::mix(Shirt, Qt::black, 0.4));
    p.setPen(QPen(QColor(30, 22, 22), 1.4));
    p.setBrush(cloth);
    p.drawPath(torso);
    // Belt and collar.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(QRectF(RopeX - 11, 163, 22, 4));
    p.setBrush(QColor(220, 206, 190));
    QPainterPath collar;
    collar.moveTo(RopeX - 5, 118);
    collar.lineTo(RopeX, 125);
    collar.lineTo(RopeX + 5, 118);
    collar.closeSubpath();
    p.drawPath(collar);
}

// The hanging figure, built up part by part: 1 head, 2 body, 3 and 4 arms,
// 5 and 6 legs.
void drawFigure(QPainter& p, int parts, Face face)
{
    const qreal feet = groundY(RopeX);
    drawGroundShadow(p, QPointF(RopeX + 4, feet), 14 + parts * 6, 0.35 + parts * 0.08);
    if (parts >= 5)
        drawLimb(p, {{RopeX - 6, 166}, {RopeX - 8, 194}, {RopeX - 8, 220}}, 8, Trousers, Shoe, 5);
    if (parts >= 6)
        drawLimb(p, {{RopeX + 6, 166}, {RopeX + 8, 194}, {RopeX + 9, 220}}, 8, Trousers, Shoe, 5);
    if (parts >= 2)
        drawTorso(p);
    if (parts >= 3)
        drawLimb(p, {{RopeX - 13, 124}, {RopeX - 21, 146}, {RopeX - 22, 164}}, 7, Shirt, Skin, 3.6);
    if (parts >= 4)
        drawLimb(p, {{RopeX + 13, 124}, {RopeX + 21, 146}, {RopeX + 22, 164}}, 7, Shirt, Skin, 3.6);
    if (parts >= 1)
        drawHead(p, face);
}

void note(QPainter& p, QPointF at, qreal size, bool pair)
{
    // The pen takes the current brush colour, so the caller must set the brush first, as the
    // dancer code does.
    p.setPen(QPen(p.brush().color(), size * 0.16));
    const QPointF second = at + QPointF(size * 0.9, -size * 0.25);
    p.save();
    // Each head is a small ellipse tilted -20°, with a stem rising 1.1 × size from its right side;
    // the inner save and restore keep the tilt off the stem.
    for (QPointF head : pair ? QList<QPointF>{at, second} : QList<QPointF>{at}) {
        p.save();
        p.translate(head);
        p.rotate(-20);
        p.drawEllipse(QPointF(0, 0), size * 0.32, size * 0.22);
        p.restore();
        p.drawLine(head + QPointF(size * 0.28, 0), head + QPointF(size * 0.28, -size * 1.1));
    }
    // A pair is joined at the stem tops by a beam, and a single note gets a flag that slants down
    // to the right.
    if (pair)
        p.drawLine(at + QPointF(size * 0.28, -size * 1.1), second + QPointF(size * 0.28, -size * 1.1));
    else
        p.drawLine(at + QPointF(size * 0.28, -size * 1.1), at + QPointF(size * 0.65, -size * 0.7));
    p.restore();
}

// The freed figure dances on the hill beside the empty gallows, drawn with
// the proportions of the hanging figure.
void drawDancer(QPainter& p)
{
    const qreal x = 204;
    // The feet stand 2 units above the ground at x 196, about y 257.5.
    const qreal feet = groundY(x - 8) - 2;
    drawGroundShadow(p, QPointF(x - 10, feet + 2), 34, 0.9);

    const QColor ink(22, 22, 34);
    QPainterPath body;
    body.moveTo(x - 14, 162);
    body.quadTo(x, 155, x + 14, 162);
    body.lineTo(x + 8, 207);
    body.quadTo(x - 2, 210, x - 11, 207);
    body.closeSubpath();
    QPainterPath arms;
    arms.moveTo(x - 26, 118);
    arms.quadTo(x - 22, 152, x - 10, 164);
    arms.moveTo(x + 10, 164);
    arms.quadTo(x + 24, 150, x + 30, 122);
    QPainterPath legs;
    legs.moveTo(x - 9, feet - 2);
    legs.quadTo(x - 5, 232, x - 5, 204);
    legs.moveTo(x + 4, 204);
    legs.quadTo(x + 16, 228, x + 32, 216);

    // A warm rim on the sunward side, then the silhouette over it.
    p.setBrush(Qt::NoBrush);
    // The first pass strokes every shape in the warm colour, shifted up and left; the second draws
    // the dark silhouette in place, so only a rim toward the sun stays warm.
    for (int pass = 0; pass < 2; ++pass) {
        const QPointF shift = pass == 0 ? QPointF(-1.2, -1.0) : QPointF(0, 0);
        const QColor c = pass == 0 ? QColor(255, 214, 150) : ink;
        p.setPen(QPen(c, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(arms.translated(shift));
        p.setPen(QPen(c, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(legs.translated(shift));
        p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The body is filled, but the arms and legs are open paths, which a brush would fill too;
        // so the brush is cleared at the end of each pass.
        p.setBrush(c);
        p.drawPath(body.translated(shift));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x + 4, 141) + shift, 13, 13.5);
        p.drawEllipse(QPointF(x - 27, 116) + shift, 4, 4);
        p.drawEllipse(QPointF(x + 31, 119) + shift, 4, 4);
        p.drawEllipse(QRectF(x - 18, feet - 5, 13, 6).translated(shift));
        p.drawEllipse(QRectF(x + 29, 211, 12, 6).translated(shift));
        p.setBrush(Qt::NoBrush);
    }

    p.setBrush(QColor(60, 40, 110));
    note(p, QPointF(x - 38, 170), 11, false);
    p.setBrush(QColor(150, 40, 90));
    note(p, QPointF(x + 16, 94), 12, true);

    // 26 pieces fall in the box x 160 to 248, y 50 to 120, cycling through the five colours.
    Rng rng(19);
    const QColor confetti[] = {QColor(230, 60, 60), QColor(250, 200, 40), QColor(60, 160, 230), QColor(90, 190, 90),
                               QColor(200, 90, 210)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        p.save();
        p.translate(rng.range(160, 248), rng.range(50, 120));
        p.rotate(rng.range(0, 180));
        p.setBrush(confetti[i % 5]);
        p.drawRect(QRectF(-2, -1, 4, 2));
        p.restore();
    }
}

QImage scene(int stage, int scale)
{
    // The black base colour is fully covered by the sky.
    QImage image = kit::canvas(W, H, Qt::black, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSky(p);
    drawHills(p);
    drawGround(p);
    drawGallows(p);
    // Stages 1 to 6 add one part of the figure each; stage 7 shows an empty noose and the dancer
    // instead, and stage 0 shows the empty gallows.
    const int parts = stage == 7 ? 0 : stage;
    drawNoose(p, parts > 0);
    // Only stage 6, all six parts, gets the lost face.
    drawFigure(p, parts, stage == 6 ? Face::Gone : Face::Worried);
    if (stage == 7)
        drawDancer(p);
    return image;
}

// Night falls over the scene; two lamps at the top corners pick out the
// figure and throw a pool of light under its feet.
QImage spotlit(const QImage& day)
{
    const QPointF target(RopeX, 160);
    const QPointF lamps[] = {QPointF(6, 6), QPointF(W - 6, 6)};

    // A tapering quadrilateral from the lamp toward the target: 3 units each side of the beam at
    // the lamp, and spread units each side at 1.55 times the distance to the target. n is the unit
    // normal of that direction.
    auto cone = [&](QPointF lamp, qreal spread) {
        const QPointF d = target - lamp;
        const qreal len = std::hypot(d.x(), d.y());
        const QPointF n(-d.y() / len, d.x() / len);
        const QPointF far = lamp + d * 1.55;
        QPainterPath c;
        c.moveTo(lamp + n * 3);
        c.lineTo(far + n * spread);
        c.lineTo(far - n * spread);
        c.lineTo(lamp - n * 3);
        c.closeSubpath();
        return c;
    };

    // The mask takes the day picture's device pixel ratio, so it lines up with it at any scale.
    QImage mask = kit::canvas(W, H, Qt::transparent, day.devicePixelRatio());
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        for (QPointF lamp : lamps) {
            m.setBrush(QColor(255, 255, 255, 120));
            m.drawPath(cone(lamp, 62));
        }
        // The same unit-gradient trick as the ground shadow: scaling about the pool's centre turns
        // the unit circle into a 58 x 14 ellipse under the feet.
        QRadialGradient pool(QPointF(RopeX, groundY(RopeX) + 2), 1);
        pool.setColorAt(0, QColor(255, 255, 255, 230));
        pool.setColorAt(1, QColor(255, 255, 255, 0));
        m.save();
        m.translate(RopeX, groundY(RopeX) + 2);
        m.scale(58, 14);
        m.translate(-RopeX, -groundY(RopeX) - 2);
        m.setBrush(pool);
        m.drawEllipse(QPointF(RopeX, groundY(RopeX) + 2), 1, 1);
        m.restore();
        // The core makes the figure the brightest place, fully opaque at (146, 150) and fading out
        // by radius 75.
        QRadialGradient core(QPointF(RopeX, 150), 75);
        core.setColorAt(0, QColor(255, 255, 255, 255));
        core.setColorAt(0.55, QColor(255, 255, 255, 150));
        core.setColorAt(1, QColor(255, 255, 255, 0));
        m.setBrush(core);
        m.drawEllipse(QPointF(RopeX, 150), 75, 75);
    }
    // Blurring softens the edges of the cones, the pool and the core.
    kit::blur(mask, 3);

    QImage lit = day;
    {
        QPainter l(&lit);
        l.fillRect(lit.rect(), QColor(255, 228, 170, 40));
        // DestinationIn keeps the warm-tinted copy only where the mask is opaque, in proportion to
        // the mask's alpha, and clears it everywhere else.
        l.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        l.drawImage(0, 0, mask);
    }

    QImage night = day;
    QPainter p(&night);
    p.setRenderHint(QPainter::Antialiasing);
    // Navy at alpha 205 darkens the whole scene before the lit copy is laid back on top.
    p.fillRect(night.rect(), QColor(6, 8, 26, 205));
    p.drawImage(0, 0, lit);
    // Haze makes the beams themselves visible.
    p.setPen(Qt::NoPen);
    for (QPointF lamp : lamps) {
        // Each beam's glow fades to nothing at 80% of the way to the target, inside a narrower
        // cone of spread 40.
        QLinearGradient beamGlow(lamp, target);
        beamGlow.setColorAt(0, QColor(255, 244, 210, 45));
        beamGlow.setColorAt(0.8, QColor(255, 244, 210, 0));
        p.setBrush(beamGlow);
        p.drawPath(cone(lamp, 40));
    }
    for (QPointF lamp : lamps) {
        p.save();
        p.translate(lamp);
        // Rotating by 45° points the can's +x lens down to the right for the left lamp, and 135°
        // points it down to the left for the right lamp, both toward the figure.
        p.rotate(lamp.x() < W / 2 ? 45 : 135);
        QLinearGradient can(0, -6, 0, 6);
        can.setColorAt(0, QColor(110, 110, 120));
        can.setColorAt(1, QColor(30, 30, 38));
        p.setBrush(can);
        p.drawRoundedRect(QRectF(-12, -6, 16, 12), 2, 2);
        QRadialGradient lens(QPointF(5, 0), 8);
        lens.setColorAt(0, QColor(255, 255, 240));
        lens.setColorAt(1, QColor(255, 230, 160, 0));
        p.setBrush(lens);
        p.drawEllipse(QPointF(5, 0), 8, 8);
        p.restore();
    }
    return night;
}

}  // namespace

QImage gallowsStage(int stage, int scale)
{
    const QImage day = scene(stage, scale);
    // Only stage 6, the lost stage, is turned into the night scene.
    return stage == 6 ? spotlit(day) : day;
}
