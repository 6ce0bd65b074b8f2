// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings store as a player may have edited it: read as the main window
// loads, then what was read is saved and must read back the same. QSettings
// reads and writes only files, so the input is a file (in memory where
// run.sh finds /dev/shm); each round writes it once and saves once.
#include "fuzz_input.h"
#include "settings/options.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// The store is read in an application like the game's, a GUI one (offscreen
// here), so that a stored picture, which needs one, is read as the game
// would read it, not taken for a crash. Qt gets arguments of its own: the
// fuzzer's are the fuzzer's.
extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    static QApplication application(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("Wordrop 3.0.conf"));
    // QSettings keeps a file it has read while its size and time stay the
    // same; a new time each round makes it read every input.
    static qint64 round = 0;
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
        require(file.setFileTime(QDateTime::fromSecsSinceEpoch(++round), QFileDevice::FileModificationTime));
    }
    const QPoint window(1500, 3000);
    Options options;
    QPoint saved;
    {
        QSettings store(path, QSettings::IniFormat);
        store.setAtomicSyncRequired(false);  // no temporary file and rename
        const StoredPosition position = options.LoadSettings(store, window);
        saved = QPoint(position.left.value_or(window.x()), position.top.value_or(window.y()));
        options.SaveSettings(store, saved);
    }
    QSettings store(path, QSettings::IniFormat);
    Options again;
    const StoredPosition back = again.LoadSettings(store, QPoint(0, 0));
    require(again.TimeCheck == options.TimeCheck && again.MinWordLength == options.MinWordLength
            && again.SoundOn == options.SoundOn && back.left == saved.x() && back.top == saved.y());
    return 0;
}
