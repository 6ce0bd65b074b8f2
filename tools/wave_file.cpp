// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave_file.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Builds a 16-bit mono PCM RIFF WAVE in memory and writes it to a file, ending the tool with
// status 1 when it cannot. put16 and put32 append integers low byte first, so the bytes are the
// same on any host.
void put16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

void put32(QByteArray& b, quint32 v)
{
    put16(b, quint16(v & 0xffff));
    put16(b, quint16(v >> 16));
}

}  // namespace

void writeWave(const QString& path, const Samples& samples)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray b;
    b.append("RIFF");
    // The 44-byte header less the 8 bytes of 'RIFF' and this length leaves 36, plus the sample
    // bytes.
    put32(b, 36 + dataBytes);
    b.append("WAVEfmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, SampleRate);
    put32(b, SampleRate * 2);
    put16(b, 2);
    put16(b, 16);
    b.append("data");
    put32(b, dataBytes);
    // Values are taken as -1 to 1: 0.5 becomes lround(16383.5) = 16384, and anything past ±1
    // clamps to ±32767, so -32768 is never written.
    for (double v : samples)
        put16(b, quint16(qint16(std::clamp(std::lround(v * 32767.0), -32767L, 32767L))));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(b) != b.size()) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}
