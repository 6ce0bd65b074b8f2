// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The loading window's clip reader on any bytes: a clip it accepts has
// frames of one size and a frame time.
#include "fuzz_input.h"
#include "ui/avi_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const AviClip clip = AviClip::fromBytes(QByteArrayView(data, qsizetype(size)));
    if (clip.isEmpty())
        return 0;
    require(clip.microsecondsPerFrame() > 0);
    const QSize frameSize = clip.frame(0).size();
    for (qsizetype i = 0; i < clip.frameCount(); ++i)
        require(!clip.frame(i).isNull() && clip.frame(i).size() == frameSize);
    return 0;
}
