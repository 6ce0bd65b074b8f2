// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation.h"

#include "density.h"

#include <QPainter>
#include <algorithm>

// Plays an AVI clip in a widget: Open only records the path, and clip() reads the file and scales
// its frames on the first paint or Play after that. A precise timer steps frame_ around the loop
// and repaints, and paintEvent draws the current scaled frame centred.
Animation::Animation(QWidget* parent) : QWidget(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The timer runs only after Play found frames, and Open stops it, so frameCount is not
        // zero here.
        frame_ = (frame_ + 1) % int(clip_.frameCount());
        update();
    });
}

void Animation::Open(const QString& path)
{
    Stop();
    unread_ = path;
    clip_ = AviClip();
    shown_.clear();
    frame_ = 0;
    update();
}

const AviClip& Animation::clip()
{
    if (!unread_.isEmpty()) {
        const qreal needed = neededDensity();
        const DenseCopy copy = denseCopy(unread_, needed);
        clip_ = AviClip::fromFile(copy.path);
        unread_.clear();
        shown_.clear();
        for (qsizetype i = 0; i < clip_.frameCount(); ++i)
            shown_.append(atNeededDensity(clip_.frame(i), copy.density, needed));
    }
    return clip_;
}

void Animation::Play()
{
    if (clip().isEmpty())
        return;
    frame_ = 0;
    update();
    // Rounded to the nearest millisecond, 66667 µs becomes 67 ms; the clamp keeps the interval
    // between 1 ms and one minute.
    const qint64 ms = (clip_.microsecondsPerFrame() + 500) / 1000;
    timer_.start(int(std::clamp<qint64>(ms, 1, 60000)));
}

void Animation::Stop()
{
    timer_.stop();
}

void Animation::paintEvent(QPaintEvent*)
{
    if (clip().isEmpty())
        return;
    const QImage& frame = shown_.at(frame_);
    const QSizeF size = frame.deviceIndependentSize();
    QPainter(this).drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), frame);
}
