// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes an uncompressed RIFF AVI: one video stream of 8-bit palette DIB
// frames ('00db' chunks) with an index. All frames share the colour table of
// the first.
void writeAvi(const QString& path, const QList<QImage>& indexedFrames, int framesPerSecond);
