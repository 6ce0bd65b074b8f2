// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "avi_clip.h"

#include <QTimer>
#include <QWidget>

// An animation player: opens an AVI clip, plays it in a loop at the clip's own
// rate and stops. The clip is shown at the player's zoom, centred in its
// place, made from the least dense of its copies (name.avi, name@2x.avi,
// name@3x.avi) that is enough. A clip that cannot be read shows and plays
// nothing.
class Animation : public QWidget {
    Q_OBJECT
public:
    explicit Animation(QWidget* parent = nullptr);

    void Open(const QString& path);  // stops, and shows the clip's first frame
    void Play();                     // from the first frame, over and over until Stop
    void Stop();                     // the frame shown stays
    bool IsPlaying() const { return timer_.isActive(); }
    int CurrentFrame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The clip, read from the file opened at its first use: a window built
    // ahead of time holds no frames until it shows or plays them.
    const AviClip& clip();

    QString unread_;  // the file opened and not read yet
    AviClip clip_;
    QList<QImage> shown_;  // its frames at the zoom
    QTimer timer_;
    int frame_ = 0;
};
