// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation.h"

#include <QPainter>
#include <algorithm>

Animation::Animation(QWidget* parent) : QWidget(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % int(clip_.frameCount());
        update();
    });
}

void Animation::Open(const QString& path)
{
    Stop();
    unread_ = path;
    clip_ = AviClip();
    frame_ = 0;
    update();
}

const AviClip& Animation::clip()
{
    if (!unread_.isEmpty()) {
        clip_ = AviClip::fromFile(unread_);
        unread_.clear();
    }
    return clip_;
}

void Animation::Play()
{
    if (clip().isEmpty())
        return;
    frame_ = 0;
    update();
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
    // At its own size, centred in the zoomed place: a clip made larger would blur.
    const QImage& frame = clip_.frame(frame_);
    QPainter(this).drawImage((width() - frame.width()) / 2, (height() - frame.height()) / 2, frame);
}
