// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "avi_writer.h"

#include <QtEndian>

namespace {

// Appends the value as four little-endian bytes, the byte order RIFF uses, whatever the host's
// order; every chunk size and most header fields are written through it.
void put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Two-byte counterpart of put32, used for the plane count and bit depth in the picture format.
void put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// A chunk with its even-size padding; the pad byte is not zero on purpose.
QByteArray chunk(const char* id, const QByteArray& data)
{
    // Only the first four bytes of id are used. The size field counts the data alone, not the pad
    // byte, so 7 bytes of data give a size of 7 but 4 + 4 + 7 + 1 = 16 bytes in all.
    QByteArray out(id, 4);
    put32(out, quint32(data.size()));
    out += data;
    if (data.size() % 2)
        out += char(0xAB);
    return out;
}

QByteArray list(const char* type, const QByteArray& body)
{
    // The four-byte list type is part of the chunk data, so the LIST size covers the type plus the
    // body.
    return chunk("LIST", QByteArray(type, 4) + body);
}

QByteArray streamHeader(const char* type, const AviLayout& layout, int frames)
{
    // The stream header data is 56 bytes: the type, the handler and twelve four-byte fields.
    QByteArray strh(type, 4);
    // Only a type starting with 'v' (the video stream) gets the "DIB " handler; the sound stream
    // gets four zero bytes.
    strh += QByteArray(type[0] == 'v' ? "DIB " : "\0\0\0\0", 4);
    put32(strh, 0);                        // flags
    put32(strh, 0);                        // priority, language
    put32(strh, 0);                        // initial frames
    put32(strh, layout.microsecondsPerFrame);  // scale
    // The rate divided by the scale gives frames per second, so a scale of 66,667 microseconds
    // means about 15 frames a second.
    put32(strh, 1'000'000);                // rate
    put32(strh, 0);                        // start
    put32(strh, quint32(frames));          // length
    put32(strh, 0);
    put32(strh, 0xFFFFFFFF);               // quality
    put32(strh, 0);                        // sample size
    put32(strh, 0);
    put32(strh, 0);                        // frame rectangle
    return chunk("strh", strh);
}

QByteArray pixels(const QImage& frame, const AviLayout& layout)
{
    // Each row is rounded up to a multiple of four bytes: 5 pixels at 8 bits gives (40 + 31) / 32
    // * 4 = 8 bytes, and at 24 bits (120 + 31) / 32 * 4 = 16 bytes for 15 bytes of colour.
    const int stride = (frame.width() * layout.bits + 31) / 32 * 4;
    QByteArray out;
    for (int i = 0; i < frame.height(); ++i) {
        // When rows are stored bottom-up, the first row written is the image's last row.
        const int y = layout.topDown ? i : frame.height() - 1 - i;
        QByteArray row;
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb color = frame.pixel(x, y);
            if (layout.bits == 8) {
                // The palette must hold every colour the frame uses; the byte is the colour's
                // position in it.
                row += char(layout.palette.indexOf(color));
            } else {
                // True-colour pixels are stored blue, green, red.
                row += char(qBlue(color));
                row += char(qGreen(color));
                row += char(qRed(color));
            }
        }
        row += QByteArray(stride - row.size(), char(0xCD));  // row padding, never read
        out += row;
    }
    return out;
}

}

QByteArray writeAvi(const QList<QImage>& frames, const AviLayout& layout)
{
    // frames must not be empty; the header takes its size from the first frame.
    const int width = frames.first().width();
    const int height = frames.first().height();
    // The pictures are stream 1 when a sound stream comes first, else stream 0.
    const int video = layout.audioStreamFirst ? 1 : 0;

    QByteArray avih;
    put32(avih, layout.microsecondsPerFrame);
    put32(avih, 0);
    put32(avih, 0);
    put32(avih, 0x10);  // has an index
    put32(avih, quint32(frames.size()));
    put32(avih, 0);
    // Stream count: 2 with the sound stream, 1 without.
    put32(avih, quint32(video + 1));
    put32(avih, 0);
    put32(avih, quint32(width));
    put32(avih, quint32(height));
    // Sixteen zero bytes close the 56-byte main header after its ten four-byte fields.
    avih += QByteArray(16, '\0');

    QByteArray strf;
    // 40 is the length of this picture header, counted from the fields written below; the palette
    // follows it as four-byte blue, green, red, zero entries.
    put32(strf, 40);
    put32(strf, quint32(width));
    // A negative height marks rows stored top row first, so a height of 3 is written as -3.
    put32(strf, quint32(layout.topDown ? -height : height));
    put16(strf, 1);
    put16(strf, quint16(layout.bits));
    put32(strf, 0);  // uncompressed
    put32(strf, 0);
    put32(strf, 0);
    put32(strf, 0);
    put32(strf, layout.bits == 8 ? quint32(layout.palette.size()) : 0);
    put32(strf, 0);
    for (QRgb color : layout.palette) {
        strf += char(qBlue(color));
        strf += char(qGreen(color));
        strf += char(qRed(color));
        strf += '\0';
    }

    QByteArray streams;
    if (layout.audioStreamFirst)
        streams += list("strl", streamHeader("auds", layout, 0) + chunk("strf", QByteArray(18, '\1')));
    streams += list("strl", streamHeader("vids", layout, int(frames.size())) + chunk("strf", strf));
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + streams);

    // Gives "00" or "01", so frame chunks are named like "00db" or "01dc".
    const QByteArray id = QByteArray::number(video).rightJustified(2, '0');
    QByteArray movi;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        // Alternate the two frame ids, and put a sound chunk and filler between frames.
        QByteArray entry = chunk((id + (i % 2 ? "dc" : "db")).constData(), pixels(frames[i], layout));
        // Three bytes of filler, padded to four by chunk.
        entry += chunk("JUNK", QByteArray(3, '\0'));
        if (layout.audioStreamFirst)
            entry += chunk("00wb", QByteArray(7, '\x80'));
        // With record lists, each frame and the chunks after it are wrapped in one LIST 'rec '.
        movi += layout.recordLists ? list("rec ", entry) : entry;
    }

    const QByteArray body = QByteArray("AVI ") + hdrl + chunk("JUNK", QByteArray(13, '\0'))
        + list("movi", movi) + chunk("idx1", QByteArray(16 * frames.size(), '\0'));
    // The RIFF size counts the body from "AVI " onward but not the eight bytes of "RIFF" and the
    // size itself; the body ends with an index of 16 zero bytes per frame.
    QByteArray riff("RIFF");
    put32(riff, quint32(body.size()));
    return riff + body;
}
