// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "avi_file.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Collects a RIFF file in memory as little-endian integers and four-character codes; chunks are
// opened and closed in nested order.
class Chunks {
public:
    // The low byte comes first, so 0x1234 is written as 34 12.
    void u16(quint16 v)
    {
        b_.append(char(v & 0xff));
        b_.append(char(v >> 8));
    }
    void u32(quint32 v)
    {
        // The low half comes first, so 0x12345678 is written as 78 56 34 12.
        u16(quint16(v & 0xffff));
        u16(quint16(v >> 16));
    }
    void fourcc(const char* f) { b_.append(f, 4); }
    void bytes(const QByteArray& a) { b_.append(a); }

    // Opens a chunk (or a LIST/RIFF with its form type) and returns where its
    // size goes; close() fills the size in and pads to an even length.
    qsizetype open(const char* id, const char* form = nullptr)
    {
        fourcc(id);
        const qsizetype at = b_.size();
        u32(0);
        if (form)
            fourcc(form);
        return at;
    }
    void close(qsizetype at)
    {
        // The size counts the bytes after the 4-byte size field; an avih opened at offset 0 has
        // its field at 4, and with 56 bytes of payload the size is 64 - 4 - 4 = 56.
        const quint32 size = quint32(b_.size() - at - 4);
        for (int i = 0; i < 4; ++i)
            b_[at + i] = char((size >> (8 * i)) & 0xff);
        // The pad byte is added after the size is written, so it is not counted in this chunk, but
        // it is counted by any outer chunk closed later; inner chunks must therefore be closed
        // first.
        if (b_.size() % 2)
            b_.append('\0');
    }
    qsizetype size() const { return b_.size(); }
    const QByteArray& data() const { return b_; }

private:
    QByteArray b_;
};

// Bottom-up DIB rows, each padded to four bytes.
QByteArray dibBits(const QImage& frame)
{
    // Rows are rounded up to a multiple of four bytes, so a width of 250 gives a stride of 252.
    const int stride = (frame.width() + 3) & ~3;
    QByteArray bits(qsizetype(stride) * frame.height(), '\0');
    for (int y = 0; y < frame.height(); ++y)
        std::copy_n(frame.constScanLine(frame.height() - 1 - y), frame.width(), bits.data() + qsizetype(y) * stride);
    return bits;
}

}  // namespace

void writeAvi(const QString& path, const QList<QImage>& frames, int fps)
{
    // Needs at least one frame, and its size and colour table stand for every frame.
    const QImage& first = frames.front();
    const quint32 w = quint32(first.width());
    const quint32 h = quint32(first.height());
    // The same padded size that dibBits produces, used for every frame.
    const quint32 frameBytes = quint32(((w + 3) & ~3u) * h);
    const QList<QRgb> palette = first.colorTable();
    const quint32 count = quint32(frames.size());

    Chunks c;
    const auto riff = c.open("RIFF", "AVI ");
    const auto hdrl = c.open("LIST", "hdrl");
    const auto avih = c.open("avih");
    // Integer division, so fps must be non-zero; 10 fps gives 100000.
    c.u32(1000000 / quint32(fps));  // microseconds per frame
    // Maximum bytes per second: one frame's bytes times the frame rate.
    c.u32(frameBytes * quint32(fps));
    c.u32(0);
    c.u32(0x10);  // AVIF_HASINDEX
    c.u32(count);
    c.u32(0);
    c.u32(1);  // streams
    c.u32(frameBytes);
    c.u32(w);
    c.u32(h);
    for (int i = 0; i < 4; ++i)
        c.u32(0);
    c.close(avih);

    const auto strl = c.open("LIST", "strl");
    const auto strh = c.open("strh");
    c.fourcc("vids");
    c.fourcc("DIB ");
    c.u32(0);  // flags
    c.u16(0);  // priority
    c.u16(0);  // language
    c.u32(0);  // initial frames
    c.u32(1);  // scale
    c.u32(quint32(fps));  // rate: frames per second = rate / scale
    c.u32(0);  // start
    c.u32(count);
    c.u32(frameBytes);
    c.u32(0xffffffffu);  // quality: default
    c.u32(0);  // sample size: varies
    c.u16(0);
    c.u16(0);
    c.u16(quint16(w));
    c.u16(quint16(h));
    c.close(strh);

    const auto strf = c.open("strf");
    c.u32(40);  // BITMAPINFOHEADER
    c.u32(w);
    c.u32(h);  // positive: rows bottom-up
    c.u16(1);
    c.u16(8);
    c.u32(0);  // BI_RGB
    c.u32(frameBytes);
    c.u32(3780);  // 96 dpi in pixels per metre
    c.u32(3780);
    c.u32(quint32(palette.size()));
    c.u32(0);
    for (QRgb colour : palette) {
        c.bytes(QByteArray(1, char(qBlue(colour))) + char(qGreen(colour)) + char(qRed(colour)) + '\0');
    }
    c.close(strf);
    c.close(strl);
    c.close(hdrl);

    const auto movi = c.open("LIST", "movi");
    // The idx1 offsets are measured from the 'movi' form type, which sits 4 bytes past the size
    // field that open() returned.
    const qsizetype moviType = movi + 4;
    QList<quint32> offsets;
    for (const QImage& frame : frames) {
        // Taken before each chunk is opened, so it points at the chunk's '00db' id; the first
        // frame's offset is 4.
        offsets.append(quint32(c.size() - moviType));
        const auto chunk = c.open("00db");
        c.bytes(dibBits(frame));
        c.close(chunk);
    }
    c.close(movi);

    const auto idx1 = c.open("idx1");
    for (quint32 offset : offsets) {
        c.fourcc("00db");
        c.u32(0x10);  // AVIIF_KEYFRAME
        c.u32(offset);
        c.u32(frameBytes);
    }
    c.close(idx1);
    // Closed last, so the RIFF size covers the header list, the movi list and the index.
    c.close(riff);

    QFile file(path);
    // A failed open or a short write exits the whole tool with status 1.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(c.data()) != c.size()) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}
