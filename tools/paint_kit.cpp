// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint_kit.h"

#include <QFontDatabase>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kit {

namespace {
// Both family names stay empty strings until loadFonts() fills them, so sansBold(), sans() and
// serifBoldItalic() need loadFonts() to have run first.
QString sansFamily;
QString serifFamily;

// Exits with status 1 when Qt rejects the file. Otherwise returns the first family name the file
// registers, or an empty QString if the list is empty, since value(0) falls back to a default
// value.
QString addFont(const char* path)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    if (id < 0) {
        std::fprintf(stderr, "make_assets: font %s is missing (Debian package fonts-liberation)\n", path);
        std::exit(1);
    }
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

// The pixel size is rounded and kept at 1 or more, so 0.4 becomes 1. No hinting and no font
// merging mean outlines are not snapped to the pixel grid and glyphs never come from another font.
QFont font(const QString& family, qreal pixelSize, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}
}  // namespace

void loadFonts()
{
    sansFamily = addFont("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf");
    // Only the regular face's file is registered; its family name is not kept. sans() asks for
    // sansFamily with bold off.
    addFont("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
    serifFamily = addFont("/usr/share/fonts/truetype/liberation/LiberationSerif-BoldItalic.ttf");
}

QFont sansBold(qreal pixelSize) { return font(sansFamily, pixelSize, true, false); }
QFont serifBoldItalic(qreal pixelSize) { return font(serifFamily, pixelSize, true, true); }
QFont sans(qreal pixelSize) { return font(sansFamily, pixelSize, false, false); }

// The text is laid on its baseline at the origin, then the whole outline is shifted so the centre
// of its ink box lands on `centre`. Centring therefore follows the drawn shapes, not the font's
// ascent and descent.
QPainterPath textPath(const QString& text, const QFont& font, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    return path.translated(centre - box.center());
}

QImage canvas(int width, int height, QColor fill, qreal scale)
{
    // The pixel size is the logical size times `scale`, rounded: 400 x 300 at scale 2 gives 800 x
    // 600 pixels with ratio 2, which a painter addresses as 400 x 300. The premultiplied format is
    // the one blur() averages in.
    QImage image(qRound(width * scale), qRound(height * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

QImage layer(const QPainter& p)
{
    // A picture's device size is in pixels, not in the units it is drawn in.
    const QPaintDevice* device = p.device();
    const qreal scale = device->devicePixelRatio();
    // Dividing the device's pixel size by its ratio recovers the logical size: an 800 x 600 device
    // at ratio 2 yields canvas(400, 300, transparent, 2), again 800 x 600, so the layer lines up
    // pixel for pixel.
    return canvas(qRound(device->width() / scale), qRound(device->height() / scale), Qt::transparent, scale);
}

// Three box passes per direction approximate a Gaussian; works on
// premultiplied pixels so colour and coverage blur together.
void blur(QImage& image, int radius)
{
    // The radius is converted to pixels: 5 at ratio 2 becomes 10. A radius that rounds to 0 leaves
    // the image untouched.
    radius = qRound(radius * image.devicePixelRatio());
    if (radius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    // Each row or column is copied here first, four ints per pixel, so the box sums read the
    // unblurred values while results are written back into the image in place.
    std::vector<int> line(size_t(std::max(w, h)) * 4);
    auto pass = [&](int count, int length, auto pixelAt) {
        for (int n = 0; n < count; ++n) {
            for (int i = 0; i < length; ++i) {
                const QRgb c = *pixelAt(n, i);
                line[size_t(i) * 4 + 0] = qAlpha(c);
                line[size_t(i) * 4 + 1] = qRed(c);
                line[size_t(i) * 4 + 2] = qGreen(c);
                line[size_t(i) * 4 + 3] = qBlue(c);
            }
            for (int i = 0; i < length; ++i) {
                int sum[4] = {0, 0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    // Indexes past either end are clamped, so border pixels average with repeated
                    // copies of the edge pixel instead of with nothing.
                    const int j = std::clamp(i + k, 0, length - 1);
                    for (int ch = 0; ch < 4; ++ch)
                        sum[ch] += line[size_t(j) * 4 + size_t(ch)];
                }
                // d is the window width: radius 2 gives 5 taps. The integer division rounds each
                // channel down.
                const int d = 2 * radius + 1;
                *pixelAt(n, i) = qRgba(sum[1] / d, sum[2] / d, sum[3] / d, sum[0] / d);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        // Each lambda maps (line, position) to a pixel, so the same pass code walks the h rows and
        // then the w columns.
        pass(h, w, [&](int y, int x) { return reinterpret_cast<QRgb*>(image.scanLine(y)) + x; });
        pass(w, h, [&](int x, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)) + x; });
    }
}

QColor mix(QColor a, QColor b, double t)
{
    // Every channel, alpha included, is interpolated linearly: t = 0 gives a, t = 1 gives b, and t
    // = 0.25 between red 0 and red 1 gives 0.25.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void save(const QImage& image, const QString& path)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool opaque = true;
    // The scan stops after the first row that holds any pixel with alpha below 255.
    for (int y = 0; y < argb.height() && opaque; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        opaque = std::all_of(row, row + argb.width(), [](QRgb c) { return qAlpha(c) == 255; });
    }
    QImageWriter writer(path, "png");
    // A fully opaque picture is written as RGB32, which carries no alpha channel. A failed write
    // ends the tool with status 1.
    if (!writer.write(opaque ? argb.convertToFormat(QImage::Format_RGB32) : argb)) {
        std::fprintf(stderr, "make_assets: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        std::exit(1);
    }
}

}  // namespace kit
