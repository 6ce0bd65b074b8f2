// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "avi_clip.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <optional>

// The layout read here:
//   RIFF 'AVI '
//     LIST 'hdrl'
//       avih            main header: microseconds per frame first
//       LIST 'strl'     one per stream, in stream order
//         strh          stream header: 'vids' for the pictures
//         strf          BITMAPINFOHEADER, then the palette of an 8-bit clip
//     LIST 'movi'
//       NNdb / NNdc     one frame of video stream NN, rows of 4-byte multiples
//       LIST 'rec '     a group of such chunks
//     idx1, JUNK, ...   not needed, skipped like any chunk not named above
// Every chunk is an id, a 32-bit length and the data, padded to an even size.

namespace {

constexpr quint32 fourCC(const char (&id)[5])
{
    return quint32(quint8(id[0])) | quint32(quint8(id[1])) << 8 | quint32(quint8(id[2])) << 16
        | quint32(quint8(id[3])) << 24;
}

// No real clip comes near this; it keeps a damaged header from asking for
// gigabytes.
constexpr qint32 MaxSide = 4096;

quint32 u32(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.data() + at);
}

struct Chunk {
    quint32 id;
    QByteArrayView data;
};

// The chunks of one area in order; nothing when a chunk claims more bytes than
// the area holds.
std::optional<QList<Chunk>> chunksOf(QByteArrayView area)
{
    QList<Chunk> chunks;
    qsizetype at = 0;
    while (area.size() - at >= 8) {
        const quint32 length = u32(area, at + 4);
        if (length > quint64(area.size() - at - 8))
            return std::nullopt;
        chunks.append({u32(area, at), area.sliced(at + 8, length)});
        at += 8 + qsizetype(length) + (length & 1);
    }
    return chunks;
}

// A LIST chunk's type, and its contents after the type.
bool isList(const Chunk& chunk, quint32 type)
{
    return chunk.id == fourCC("LIST") && chunk.data.size() >= 4 && u32(chunk.data, 0) == type;
}

QByteArrayView listBody(const Chunk& chunk)
{
    return chunk.data.sliced(4);
}

struct Format {
    qint32 width = 0;
    qint32 height = 0;
    bool topDown = false;
    int bits = 0;
    qsizetype stride = 0;
    std::array<QRgb, 256> palette{};
};

std::optional<Format> readFormat(QByteArrayView strf)
{
    if (strf.size() < 40)
        return std::nullopt;
    const quint32 headerSize = u32(strf, 0);
    const auto width = qint32(u32(strf, 4));
    const auto height = qint32(u32(strf, 8));
    const int bits = qFromLittleEndian<quint16>(strf.data() + 14);
    const quint32 compression = u32(strf, 16);
    const quint32 colorsUsed = u32(strf, 32);
    if (headerSize < 40 || headerSize > quint64(strf.size()) || compression != 0 || (bits != 8 && bits != 24))
        return std::nullopt;
    if (width <= 0 || width > MaxSide || height == 0 || height < -MaxSide || height > MaxSide)
        return std::nullopt;

    Format format;
    format.width = width;
    format.height = height < 0 ? -height : height;
    format.topDown = height < 0;
    format.bits = bits;
    format.stride = (qsizetype(width) * bits + 31) / 32 * 4;
    if (bits == 8) {
        // Colours past the palette's end stay black.
        const quint32 colors = colorsUsed == 0 ? 256 : colorsUsed;
        if (colors > 256 || quint64(strf.size()) < headerSize + 4ull * colors)
            return std::nullopt;
        for (quint32 i = 0; i < colors; ++i) {
            const auto* quad = reinterpret_cast<const uchar*>(strf.data()) + headerSize + 4 * i;
            format.palette[i] = qRgb(quad[2], quad[1], quad[0]);
        }
    }
    return format;
}

std::optional<QImage> decodeFrame(QByteArrayView data, const Format& format)
{
    if (data.size() < format.stride * format.height)
        return std::nullopt;
    QImage image(format.width, format.height, QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    for (int y = 0; y < format.height; ++y) {
        const int row = format.topDown ? y : format.height - 1 - y;
        const auto* src = reinterpret_cast<const uchar*>(data.data()) + row * format.stride;
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < format.width; ++x) {
            dst[x] = format.bits == 8 ? format.palette[src[x]]
                                      : qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        }
    }
    return image;
}

struct Headers {
    quint32 microsecondsPerFrame = 0;
    int videoStream = -1;
    QByteArrayView videoFormat;
};

std::optional<Headers> readHeaders(QByteArrayView hdrl)
{
    const auto chunks = chunksOf(hdrl);
    if (!chunks)
        return std::nullopt;
    Headers headers;
    int stream = 0;
    for (const Chunk& chunk : *chunks) {
        if (chunk.id == fourCC("avih") && chunk.data.size() >= 56) {
            headers.microsecondsPerFrame = u32(chunk.data, 0);
        } else if (isList(chunk, fourCC("strl"))) {
            const auto parts = chunksOf(listBody(chunk));
            if (!parts)
                return std::nullopt;
            bool video = false;
            QByteArrayView format;
            for (const Chunk& part : *parts) {
                if (part.id == fourCC("strh") && part.data.size() >= 4)
                    video = u32(part.data, 0) == fourCC("vids");
                else if (part.id == fourCC("strf"))
                    format = part.data;
            }
            if (video && headers.videoStream < 0) {
                headers.videoStream = stream;
                headers.videoFormat = format;
            }
            ++stream;
        }
    }
    return headers;
}

// The frame chunk ids of one stream: "NNdb" (uncompressed) and "NNdc".
std::array<quint32, 2> frameIds(int stream)
{
    const auto digits = quint32('0' + stream / 10) | quint32('0' + stream % 10) << 8;
    return {digits | quint32('d') << 16 | quint32('b') << 24, digits | quint32('d') << 16 | quint32('c') << 24};
}

}

AviClip AviClip::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromBytes(file.readAll());
}

AviClip AviClip::fromBytes(QByteArrayView bytes)
{
    if (bytes.size() < 12 || u32(bytes, 0) != fourCC("RIFF") || u32(bytes, 8) != fourCC("AVI "))
        return {};
    const quint32 riffLength = u32(bytes, 4);
    if (riffLength < 4 || riffLength > quint64(bytes.size() - 8))
        return {};  // truncated
    const auto top = chunksOf(bytes.sliced(12, riffLength - 4));
    if (!top)
        return {};

    std::optional<Headers> headers;
    QByteArrayView movi;
    for (const Chunk& chunk : *top) {
        if (isList(chunk, fourCC("hdrl")) && !headers)
            headers = readHeaders(listBody(chunk));
        else if (isList(chunk, fourCC("movi")) && movi.isNull())
            movi = listBody(chunk);
    }
    if (!headers || headers->microsecondsPerFrame == 0 || headers->videoStream < 0 || headers->videoStream > 99)
        return {};
    const auto format = readFormat(headers->videoFormat);
    const auto chunks = chunksOf(movi);
    if (!format || !chunks)
        return {};

    // Frames sit in 'movi' itself or one level down in 'rec ' groups.
    QList<Chunk> frames;
    for (const Chunk& chunk : *chunks) {
        if (isList(chunk, fourCC("rec "))) {
            const auto group = chunksOf(listBody(chunk));
            if (!group)
                return {};
            frames.append(*group);
        } else {
            frames.append(chunk);
        }
    }

    const auto ids = frameIds(headers->videoStream);
    AviClip clip;
    clip.microsecondsPerFrame_ = headers->microsecondsPerFrame;
    for (const Chunk& chunk : frames) {
        if (chunk.id != ids[0] && chunk.id != ids[1])
            continue;
        auto image = decodeFrame(chunk.data, *format);
        if (!image)
            return {};
        clip.frames_.append(std::move(*image));
    }
    return clip;
}
