// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contact_sheet.h"

#include "paint_kit.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int Gap = 14;
constexpr int CaptionHeight = 18;
const QColor Backdrop(239, 239, 239);

// A cell is as wide as its zoomed picture or its caption, whichever is wider, so a long caption
// pushes the following cells right.
int cellWidth(const SheetEntry& e, const QFontMetrics& metrics)
{
    return std::max(e.image.width() * e.zoom, metrics.horizontalAdvance(e.caption));
}
}  // namespace

QImage contactSheet(const QList<QList<SheetEntry>>& rows)
{
    const QFont font = kit::sans(12);
    const QFontMetrics metrics(font);
    int width = 0;
    // Starts with the top gap; each row then adds its caption band, its tallest zoomed picture and
    // a gap below it.
    int height = Gap;
    for (const auto& row : rows) {
        // The row width starts with the left gap, and each cell adds its width and the gap after
        // it; the widest row sets the sheet width, and an empty list of rows leaves it at 0.
        int w = Gap;
        int h = 0;
        for (const SheetEntry& e : row) {
            w += cellWidth(e, metrics) + Gap;
            h = std::max(h, e.image.height() * e.zoom);
        }
        width = std::max(width, w);
        height += CaptionHeight + h + Gap;
    }

    QImage sheet = kit::canvas(width, height, Backdrop);
    QPainter p(&sheet);
    p.setFont(font);
    // The drawing pass repeats the sums of the sizing pass above, so any change to one must be
    // made to the other.
    int y = Gap;
    for (const auto& row : rows) {
        int x = Gap;
        int h = 0;
        for (const SheetEntry& e : row) {
            const QSize size = e.image.size() * e.zoom;
            p.setPen(QColor(40, 40, 40));
            p.drawText(QRect(x, y, cellWidth(e, metrics), CaptionHeight - 2), Qt::AlignLeft | Qt::AlignBottom,
                       e.caption);
            // Nearest-neighbour zoom, so single pixels of small pictures show.
            p.drawImage(QRect(QPoint(x, y + CaptionHeight), size), e.image);
            p.setPen(QColor(160, 160, 160));
            p.setBrush(Qt::NoBrush);
            // Drawn one pixel outside the picture so the grey frame borders it without covering
            // any of its pixels.
            p.drawRect(QRect(QPoint(x - 1, y + CaptionHeight - 1), size + QSize(1, 1)));
            x += cellWidth(e, metrics) + Gap;
            h = std::max(h, size.height());
        }
        y += CaptionHeight + h + Gap;
    }
    return sheet;
}
