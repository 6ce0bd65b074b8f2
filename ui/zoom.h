// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QtGlobal>
#include <array>

class QFont;
class QRect;
class QWidget;

// The player's zoom, one factor for every window of the program: each
// layout length in twips and each font size is multiplied by it. Where a
// window stands on the screen is not. The layout remembers its twips and
// points on the widgets, so a window laid out again at a new factor scales
// from them and never from pixels already rounded.
namespace Zoom {
constexpr std::array<int, 6> Steps{100, 125, 150, 200, 250, 300};

int percent();
qreal factor();
// A step of Steps; anything else is ignored.
void setPercent(int percent);
bool isStep(int percent);
// The zoom a run starts at: a stored step; 100 for a stored text that is no
// step. With nothing stored, on a screen where the window at 100% (of
// `windowHeight` pixels) takes less than a third of `screenHeight`, the
// largest step that keeps it under half; else 100.
int startPercent(const QString& stored, int screenHeight, int windowHeight);

// Twips to pixels at the current factor, rounded to the nearest pixel.
int pixels(int twips);
int pixels(int twips, int percent);
QRect rect(int left, int top, int width, int height);

// Places `widget` at a rectangle in twips, scaled now and on every relayout.
void place(QWidget* widget, int left, int top, int width, int height);
// Moves a placed widget's top edge, in twips.
void setTop(QWidget* widget, int top);
// Gives `widget` `font` with its point size scaled, now and on every relayout.
void setFont(QWidget* widget, QFont font);
// The unscaled point size last given by setFont.
qreal points(const QWidget* widget);
// Scales again every placed widget and every font given by setFont in
// `window` and its children, and has them take the style's zoomed sizes.
void relayout(QWidget* window);
}
