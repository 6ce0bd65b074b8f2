// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings store as a player may have edited it: read as the main window
// loads, then what was read is saved and must read back the same.
#include "fuzz_input.h"
#include "settings/options.h"

#include <QDateTime>
#include <QSettings>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static const QString path = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        return folder.filePath(QStringLiteral("Wordrop 3.0.conf"));
    }();
    // QSettings keeps a file it has read while its size and time stay the
    // same; a new time each round makes it read every input.
    static qint64 round = 0;
    writeInput(path, data, size);
    {
        QFile file(path);
        require(file.open(QIODevice::ReadWrite)
                && file.setFileTime(QDateTime::fromSecsSinceEpoch(++round), QFileDevice::FileModificationTime));
    }

    const QPoint window(1500, 3000);
    Options options;
    const StoredPosition position = options.LoadSettings(window);
    const QPoint saved(position.left.value_or(window.x()), position.top.value_or(window.y()));
    options.SaveSettings(saved);

    Options again;
    const StoredPosition back = again.LoadSettings(QPoint(0, 0));
    require(again.TimeCheck == options.TimeCheck && again.MinWordLength == options.MinWordLength
            && again.SoundOn == options.SoundOn && back.left == saved.x() && back.top == saved.y());
    return 0;
}
