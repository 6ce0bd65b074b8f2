// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>

// Writes small uncompressed AVI clips for the tests, in the layouts a clip
// reader must cope with.
struct AviLayout {
    int bits = 8;                 // 8 (with `palette`) or 24
    bool topDown = false;         // rows stored top row first (negative height)
    bool recordLists = false;     // frames grouped in LIST 'rec '
    bool audioStreamFirst = false;  // the pictures are stream 01, after a sound stream
    quint32 microsecondsPerFrame = 100'000;
    QList<QRgb> palette;          // 8-bit clips: every colour the frames use
};

QByteArray writeAvi(const QList<QImage>& frames, const AviLayout& layout);
