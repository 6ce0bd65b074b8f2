// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

// A broken rule of the code under test: stops the run like any crash.
inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

// The fuzzer's input as a device, for code that reads one: read in place,
// without a copy or a file.
class InputDevice {
public:
    InputDevice(const uint8_t* data, size_t size)
        : bytes_(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)))
    {
        require(buffer_.open(QIODevice::ReadOnly));
    }

    // The device, open at the input's first byte.
    QIODevice& fromStart()
    {
        require(buffer_.seek(0));
        return buffer_;
    }

private:
    QByteArray bytes_;
    QBuffer buffer_{&bytes_};
};
