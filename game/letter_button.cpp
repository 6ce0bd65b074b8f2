// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letter_button.h"

#include "ui/zoom.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
const QColor HitColour(0x1e, 0x8c, 0x45);
const QColor MissColour(0xc0, 0x39, 0x2b);
const QColor LetterColour(0x20, 0x20, 0x20);
}

LetterButton::LetterButton(QChar letter, QWidget* parent) : QPushButton(QString(letter), parent)
{
    setAccessibleName(tr("Letter %1").arg(letter));
}

void LetterButton::setMark(Mark mark)
{
    if (mark == mark_)
        return;
    mark_ = mark;
    setAccessibleDescription(mark == Mark::Hit ? tr("hit") : mark == Mark::Miss ? tr("miss") : QString());
    update();
}

// A marked letter is drawn dark over its tint, not in the pale colour of a
// disabled button, so it stays readable.
void LetterButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (dimmed_) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    if (mark_ == Mark::None) {
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = mark_ == Mark::Hit ? HitColour : MissColour;
    QColor tint = colour;
    tint.setAlpha(60);
    // The marks grow with the zoom, as the letter does.
    const qreal inset = 3 * Zoom::factor();
    const QRectF inside = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.fillRect(inside, tint);
    painter.setPen(LetterColour);
    painter.drawText(rect(), Qt::AlignCenter, text());
    painter.setPen(QPen(colour, 2.0 * Zoom::factor(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (mark_ == Mark::Hit) {
        // A tick in the lower right corner, clear of the letter.
        const qreal s = inside.width() / 4;
        QPainterPath tick;
        tick.moveTo(inside.right() - 1.6 * s, inside.bottom() - 0.9 * s);
        tick.lineTo(inside.right() - 1.1 * s, inside.bottom() - 0.35 * s);
        tick.lineTo(inside.right() - 0.2 * s, inside.bottom() - 1.5 * s);
        painter.drawPath(tick);
    } else {
        // A strike through the letter, corner to corner.
        painter.drawLine(inside.bottomLeft() + QPointF(inset, -inset), inside.topRight() + QPointF(-inset, inset));
    }
}

void LetterButton::setDimmed(bool dimmed)
{
    if (dimmed == dimmed_)
        return;
    dimmed_ = dimmed;
    update();
}
