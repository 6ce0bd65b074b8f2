// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the other player's bytes go through before anything is applied: the
// framing, the line parser and the decoding of every line into its value. The input
// is cut into arrivals at places the input itself chooses.
#include "common/failure.h"
#include "multiplayer/line_framing.h"
#include "multiplayer/wire_codec.h"

#include <cstddef>
#include <cstdint>

namespace {
void require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

void read(const WireLine& line)
{
    try {
        const ArrivalValue arrival = decodeArrival(line);
        if (const auto* font = std::get_if<Arrival::FontSize>(&arrival))
            require(font->points >= 1 && font->points <= 500);
        if (const auto* letters = std::get_if<Arrival::Letters>(&arrival))
            failUnreadLetters(*letters);
    } catch (const Failure&) {
        // A reported failure is an outcome like any other.
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte sets the arrival length; 0 stands for one arrival of everything.
    const std::size_t cut = data[0];
    const QByteArrayView input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    LineRest rest;
    QByteArray rebuilt;
    bool dropped = false;
    for (qsizetype at = 0; at < input.size();) {
        const qsizetype length = cut == 0 ? input.size() : qMin<qsizetype>(qsizetype(cut), input.size() - at);
        const FramedLines framed = takeLines(rest, input.sliced(at, length));
        at += length;
        dropped = dropped || framed.lineDropped;
        require(rest.bytes.size() <= MaxLineRest);
        for (const QByteArray& line : framed.lines) {
            require(!line.contains('\r'));
            require(line.size() <= MaxLineRest);
            rebuilt += line + '\r';
            const WireLine parsed = parseLine(line);
            require(parsed.payload.size() == qMax<qsizetype>(0, line.size() - 2));
            read(parsed);
        }
    }
    // Nothing is lost or made up unless a rest was dropped.
    if (!dropped)
        require(rebuilt + rest.bytes == input);
    return 0;
}
