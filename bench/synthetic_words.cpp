// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "synthetic_words.h"

#include "common/ansi_text.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

// Makes seeded random lower-case words, then writes a million of them, ANSI-encoded and CR LF
// ended, after a fixed header into a category file. The file is made once per run in a temporary
// folder, and its path is kept in a function-local static so later calls reuse it.
QStringList syntheticWords(qsizetype count, double longShare, quint32 seed)
{
    QRandomGenerator random(seed);
    QStringList words;
    words.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const bool isLong = random.generateDouble() < longShare;
        // bounded's upper end is exclusive: long words get 10 to 15 letters, short ones 3 to 9.
        const int length = isLong ? random.bounded(10, 16) : random.bounded(3, 10);
        QString word(length, Qt::Uninitialized);
        for (QChar& c : word)
            c = QChar(u'a' + random.bounded(26));
        words.append(word);
    }
    return words;
}

const QString& millionLineCategory()
{
    // Static, so the folder and the file in it last until the program ends.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QStringList words = syntheticWords(1'000'000);
        QByteArray bytes = "WORDROP\r\nBench\r\nWordrop Team\r\n1.0\r\n2026\r\nword\r\nSynthetic\r\n1000000\r\n\r\n\r\n";
        for (const QString& word : words)
            bytes += encodeAnsi(word) + "\r\n";
        const QString file = dir.filePath("million.txt");
        QFile out(file);
        // A failed open or a short write stops the run with qFatal.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }();
    return path;
}
