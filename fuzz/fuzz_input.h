// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>

// A broken rule of the code under test: stops the run like any crash.
inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

// The fuzzer's input as the file at path, for code that reads files.
inline void writeInput(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    require(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
}
