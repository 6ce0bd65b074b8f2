// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>

// The frames of a RIFF AVI clip of uncompressed pictures (8 bits with a
// palette, or 24 bits), decoded whole when read. A clip that is missing,
// truncated or malformed reads as an empty clip: it plays nothing and raises
// nothing.
class AviClip {
public:
    AviClip() = default;
    static AviClip fromFile(const QString& path);
    static AviClip fromBytes(QByteArrayView bytes);

    bool isEmpty() const { return frames_.isEmpty(); }
    qsizetype frameCount() const { return frames_.size(); }
    const QImage& frame(qsizetype index) const { return frames_.at(index); }
    // How long each frame is shown, from the clip's main header.
    qint64 microsecondsPerFrame() const { return microsecondsPerFrame_; }

private:
    QList<QImage> frames_;
    qint64 microsecondsPerFrame_ = 0;
};
