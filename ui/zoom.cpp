// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom.h"

#include "pictures.h"
#include "twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
// One factor for the process, as the desktop's own scale is: the two sides
// of a two-player game are two processes, each with its own.
int current = 100;

constexpr char TwipsProperty[] = "zoomTwips";
constexpr char PointsProperty[] = "zoomPoints";

// The size comes from the stored unscaled points, so laying out again never compounds one factor
// on another.
void applyFont(QWidget* widget, qreal points)
{
    QFont font = widget->font();
    font.setPointSizeF(points * Zoom::factor());
    widget->setFont(font);
}
}

namespace Zoom {
int percent() { return current; }
qreal factor() { return current / 100.0; }

bool isStep(int percent)
{
    return std::find(Steps.begin(), Steps.end(), percent) != Steps.end();
}

int startPercent(const QString& stored, int screenHeight, int windowHeight)
{
    if (!stored.isEmpty()) {
        bool ok = false;
        // Surrounding spaces are allowed: " 125 " gives 125.
        const int percent = stored.trimmed().toInt(&ok);
        return ok && isStep(percent) ? percent : 100;
    }
    // The window already takes a third of the screen or more, so it stays at 100.
    if (3 * windowHeight >= screenHeight)
        return 100;
    int chosen = 100;
    // Steps rise, so the last step that passes is the largest. With a screen of 1080 and a window
    // of 300, 900 < 1080; the test is 600 * step < 108000, true up to 150, so 150 is chosen.
    for (int step : Steps) {
        if (2 * windowHeight * step < screenHeight * 100)
            chosen = step;
    }
    return chosen;
}

void setPercent(int percent)
{
    if (isStep(percent))
        current = percent;
}

int pixels(int twips)
{
    return pixels(twips, current);
}

int pixels(int twips, int percent)
{
    // 1000 twips at 125% give 1000 * 125 / 1500 = 83.3, so 83 pixels; halves round away from zero.
    return int(std::lround(double(twips) * percent / (100.0 * TwipsPerPixel)));
}

QRect rect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    // The unscaled rectangle is stored first, so that relayout can scale it again at any later
    // factor.
    widget->setProperty(TwipsProperty, QRect(left, top, width, height));
    widget->setGeometry(rect(left, top, width, height));
}

void setTop(QWidget* widget, int top)
{
    // On a widget never placed, the property is empty and gives a zero rectangle, so left, width
    // and height come out 0.
    const QRect twips = widget->property(TwipsProperty).toRect();
    place(widget, twips.x(), top, twips.width(), twips.height());
}

void setFont(QWidget* widget, QFont font)
{
    // The unscaled size is stored; the font is set whole first, then its size is replaced by the
    // scaled one.
    widget->setProperty(PointsProperty, font.pointSizeF());
    widget->setFont(font);
    applyFont(widget, font.pointSizeF());
}

qreal points(const QWidget* widget)
{
    const QVariant stored = widget->property(PointsProperty);
    // Without setFont having run, the widget's current size, already scaled or not, is returned.
    return stored.isValid() ? stored.toReal() : widget->font().pointSizeF();
}

void relayout(QWidget* window)
{
    // findChildren searches every level below, not only direct children; the window itself is
    // added in front.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        const QVariant twips = widget->property(TwipsProperty);
        if (twips.isValid()) {
            const QRect r = twips.toRect();
            widget->setGeometry(rect(r.x(), r.y(), r.width(), r.height()));
        }
        const QVariant points = widget->property(PointsProperty);
        if (points.isValid())
            applyFont(widget, points.toReal());
        // A label showing a picture is given the same picture again after the new factor is in
        // place.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !shownPicture(label).isEmpty())
            showPicture(label, shownPicture(label));
    }
    // The style's own sizes follow the zoom (ZoomStyle): scroll areas,
    // sliders and the like lay themselves out again on a style change, each
    // after its children, whose sizes it reads.
    for (auto at = widgets.crbegin(); at != widgets.crend(); ++at) {
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(*at, &changed);
    }
}
}
