// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seed clips of the clip target into the folder given: two
// frames of 5 by 3 pixels in each layout the reader knows.
#include "tests/ui/avi_writer.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_clips FOLDER\n");
        return 2;
    }
    const QList<QRgb> palette{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(200, 40, 40)};
    QList<QImage> frames;
    for (int i = 0; i < 2; ++i) {
        QImage frame(5, 3, QImage::Format_RGB32);
        frame.fill(palette[0]);
        frame.setPixel(i, 0, palette[1]);
        frame.setPixel(4, 2 - i, palette[2]);
        frames.append(frame);
    }
    const struct {
        const char* name;
        AviLayout layout;
    } seeds[] = {
        {"palette.avi", {.palette = palette}},
        {"true_colour_top_down.avi", {.bits = 24, .topDown = true}},
        {"records_after_sound.avi", {.recordLists = true, .audioStreamFirst = true, .palette = palette}},
    };
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const auto& seed : seeds) {
        QFile file(folder.filePath(QString::fromLatin1(seed.name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(writeAvi(frames, seed.layout)) < 0) {
            std::fprintf(stderr, "seed_clips: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
