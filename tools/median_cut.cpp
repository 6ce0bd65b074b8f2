// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "median_cut.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A set of distinct colours, each with its pixel count, that median cut keeps splitting until each
// box becomes one palette entry.
struct Box {
    std::vector<std::pair<QRgb, int>> colours;  // colour, pixel count

    // Channel 0 is red, 1 is green, and any other value is blue.
    int channel(QRgb c, int ch) const { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); }

    // The widest channel and its width.
    std::pair<int, int> widest() const
    {
        int best = 0;
        int width = -1;
        for (int ch = 0; ch < 3; ++ch) {
            const auto [lo, hi] = std::minmax_element(colours.begin(), colours.end(), [&](auto a, auto b) {
                return channel(a.first, ch) < channel(b.first, ch);
            });
            const int w = channel(hi->first, ch) - channel(lo->first, ch);
            // Only a strictly wider spread replaces the best, so ties keep the lower channel.
            if (w > width) {
                width = w;
                best = ch;
            }
        }
        return {best, width};
    }

    QRgb average() const
    {
        qint64 r = 0, g = 0, b = 0, n = 0;
        for (auto [c, count] : colours) {
            r += qint64(qRed(c)) * count;
            g += qint64(qGreen(c)) * count;
            b += qint64(qBlue(c)) * count;
            n += count;
        }
        // Each channel is averaged by pixel count and rounded to nearest by adding n / 2: red 10
        // on 1 pixel and red 20 on 3 pixels give (70 + 2) / 4 = 18.
        return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
    }
};

}  // namespace

PalettedFrames toSharedPalette(const QList<QImage>& frames, QRgb keep)
{
    std::map<QRgb, int> histogram;  // ordered, so the result never depends on hashing
    for (const QImage& f : frames) {
        // Alpha is forced opaque, so colours differing only in alpha count as one. Pixels of the
        // keep colour are left out and never take a box.
        const QImage rgb = f.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                if (const QRgb c = rgb.pixel(x, y) | 0xff000000u; c != (keep | 0xff000000u))
                    ++histogram[c];
    }

    std::vector<Box> boxes(1);
    boxes[0].colours.assign(histogram.begin(), histogram.end());
    // At most 255 boxes, so with the keep colour in slot 0 the palette holds at most 256 entries
    // and every index fits a byte.
    while (boxes.size() < 255) {
        // Split the box with the widest spread along that channel at its median pixel.
        int pick = -1;
        int pickWidth = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // A one-colour box cannot be split, and earlier boxes win ties on width.
            if (boxes[i].colours.size() < 2)
                continue;
            const int w = boxes[i].widest().second;
            if (w > pickWidth) {
                pickWidth = w;
                pick = int(i);
            }
        }
        // Every box holds a single colour, so there is nothing left to split.
        if (pick < 0)
            break;
        Box& box = boxes[size_t(pick)];
        const int ch = box.widest().first;
        // A stable sort keeps colours that tie on this channel in their existing order, so the
        // split is the same on every run.
        std::stable_sort(box.colours.begin(), box.colours.end(),
                         [&](auto a, auto b) { return box.channel(a.first, ch) < box.channel(b.first, ch); });
        qint64 total = 0;
        for (auto [c, n] : box.colours)
            total += n;
        qint64 running = 0;
        size_t cut = 1;
        // The cut is the first point where the pixels before it reach half the box, clamped to
        // 1..size-1 so both halves keep a colour. Counts 5,1,1,1 cut after the first colour, and
        // counts 1,1,1,5 cut at 3.
        for (; cut < box.colours.size() - 1; ++cut) {
            running += box.colours[cut - 1].second;
            if (running * 2 >= total)
                break;
        }
        Box upper;
        upper.colours.assign(box.colours.begin() + qsizetype(cut), box.colours.end());
        box.colours.resize(cut);
        // This is the last use of box, because push_back may move the vector and leave the
        // reference dangling.
        boxes.push_back(std::move(upper));
    }

    PalettedFrames out;
    out.palette.append(keep | 0xff000000u);
    std::map<QRgb, int> index;
    for (const Box& box : boxes) {
        const int slot = int(out.palette.size());
        out.palette.append(box.average());
        for (auto [c, n] : box.colours)
            index[c] = slot;
    }
    for (const QImage& f : frames) {
        const QImage rgb = f.convertToFormat(QImage::Format_RGB32);
        QImage indexed(rgb.size(), QImage::Format_Indexed8);
        indexed.setColorTable(out.palette);
        for (int y = 0; y < rgb.height(); ++y) {
            uchar* row = indexed.scanLine(y);
            for (int x = 0; x < rgb.width(); ++x) {
                const QRgb c = rgb.pixel(x, y) | 0xff000000u;
                const auto it = index.find(c);
                // Only the keep colour is missing from the index, because the histogram saw every
                // other pixel, so it lands in slot 0.
                row[x] = uchar(it == index.end() ? 0 : it->second);
            }
        }
        out.frames.append(indexed);
    }
    return out;
}
