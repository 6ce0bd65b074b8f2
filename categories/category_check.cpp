// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "category_check.h"

#include "common/file_name.h"
#include "engine/game.h"

#include <cstdio>

namespace {
// A line as read, cut short and with control characters masked, so that it
// fits on one line of output.
QString quoted(const QString& line)
{
    constexpr qsizetype Shown = 40;
    QString shown = line.left(Shown);
    for (QChar& c : shown) {
        if (!c.isPrint())
            c = u'?';
    }
    return u'"' + shown + (line.size() > Shown ? QStringLiteral("...\"") : QStringLiteral("\""));
}
}

QString CategoryFaultReason(const CategoryFault& fault)
{
    const QString line = QStringLiteral("line %1: ").arg(fault.line);
    switch (fault.kind) {
    case CategoryFault::Missing:
        return QStringLiteral("no such file");
    case CategoryFault::NotAFile:
        return QStringLiteral("not a regular file");
    case CategoryFault::Unreadable:
        return QStringLiteral("cannot be opened for reading");
    case CategoryFault::EndsEarly:
        return (fault.line == 0 ? QStringLiteral("the file is empty")
                                : QStringLiteral("the file ends after line %1").arg(fault.line))
               + QStringLiteral("; a category file starts with ten header lines");
    case CategoryFault::LineTooLong:
        return line + QStringLiteral("longer than %1 bytes, the most a header line may hold").arg(MaxHeaderLine);
    case CategoryFault::LoneLineFeed:
        return line + QStringLiteral("ends with a line feed alone; a line must end with CR LF (or CR)");
    case CategoryFault::ByteOrderMark:
        return line + QStringLiteral("starts with the byte order mark of UTF-8 text; save the file as Windows-1252 text");
    case CategoryFault::Signature:
        return line + QStringLiteral("expected the signature WORDROP, in capitals and alone on the line; found ")
               + quoted(fault.found);
    case CategoryFault::Count:
        return line + QStringLiteral("expected the number of words, a number other than 0 at the start of the line; found ")
               + quoted(fault.found);
    case CategoryFault::MixedLineEnds:
        return line + QStringLiteral("the file mixes line ends; a line feed alone runs the lines from here on into one "
                                     "word: end every line with CR LF (or CR)");
    }
    return {};
}

namespace {
// The game's reason to pass a file over, else the first word line holding a
// lone line feed: the game takes the lines an editor shows after it as part of
// one word, which the writer hardly meant.
std::optional<CategoryFault> checkedFault(const QString& path)
{
    if (std::optional<CategoryFault> fault = CategoryFileFault(path))
        return fault;
    int number = HeaderLines;
    int lineFeedAt = 0;
    ReadCategoryWords(path, [](qint32) {}, [&](QByteArrayView line) {
        ++number;
        if (!lineFeedAt && line.contains('\n'))
            lineFeedAt = number;
    });
    if (lineFeedAt)
        return CategoryFault{CategoryFault::MixedLineEnds, lineFeedAt};
    return std::nullopt;
}

// What a category file holds, counted as the game would load it.
QString describeWords(const QString& path)
{
    qint32 declared = 0;
    qint64 words = 0;
    ReadCategoryWords(
        path, [&](qint32 count) { declared = count; },
        [&](QByteArrayView line) { words += keptWord(line).isEmpty() ? 0 : 1; });
    return QStringLiteral("ok: %1 %2 (declared %3)")
        .arg(words)
        .arg(words == 1 ? QStringLiteral("word") : QStringLiteral("words"))
        .arg(declared);
}
}

int CheckCategoryFiles(const QList<QByteArray>& paths)
{
    if (paths.isEmpty()) {
        std::fputs("usage: wordrop --check FILE...\n", stderr);
        return 2;
    }
    bool allGood = true;
    for (const QByteArray& path : paths) {
        const OpenablePath file(path);
        const std::optional<CategoryFault> fault = checkedFault(file.path());
        allGood = allGood && !fault;
        // The name is shown as given, byte for byte, as the shell or ls shows it.
        const QByteArray line =
            path + ": " + (fault ? CategoryFaultReason(*fault) : describeWords(file.path())).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, line.size(), stdout);
    }
    return allGood ? 0 : 1;
}
