// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "category_check.h"

#include "common/file_name.h"
#include "engine/game.h"

#include <QCoreApplication>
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
    if (line.size() > Shown)
        shown += QStringLiteral("...");
    //: The line found, in this language's quotation marks
    return QCoreApplication::translate("CategoryCheck", "\"%1\"").arg(shown);
}

// A file name as given, byte for byte, but for the control characters a
// terminal would act on (moving the cursor, clearing the screen, setting its
// title): each of their bytes is written as \xHH, and a backslash as \\ so
// that a name never reads as another. Those are C0 and DEL, and C1 as a UTF-8
// terminal receives it, encoded as two bytes.
QByteArray shownName(const QByteArray& name)
{
    const auto escaped = [](uchar byte) { return "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0'); };
    QByteArray shown;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const auto byte = uchar(name[i]);
        const auto next = i + 1 < name.size() ? uchar(name[i + 1]) : uchar(0);
        if (byte == '\\') {
            shown += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            shown += escaped(byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            shown += escaped(byte) + escaped(next);
            ++i;
        } else {
            shown += char(byte);
        }
    }
    return shown;
}
}

QString CategoryFaultReason(const CategoryFault& fault)
{
    switch (fault.kind) {
    case CategoryFault::Missing:
        return QCoreApplication::translate("CategoryCheck", "no such file");
    case CategoryFault::NotAFile:
        return QCoreApplication::translate("CategoryCheck", "not a regular file");
    case CategoryFault::Unreadable:
        return QCoreApplication::translate("CategoryCheck", "cannot be opened for reading");
    case CategoryFault::EndsEarly:
        if (fault.line == 0)
            return QCoreApplication::translate("CategoryCheck",
                                               "the file is empty; a category file starts with ten header lines");
        //: %1 is the number of the file's last line.
        return QCoreApplication::translate("CategoryCheck",
                                           "the file ends after line %1; a category file starts with ten header lines")
            .arg(fault.line);
    case CategoryFault::LineTooLong:
        //: %1 is a line number, %2 a number of bytes.
        return QCoreApplication::translate("CategoryCheck",
                                           "line %1: longer than %2 bytes, the most a header line may hold")
            .arg(fault.line)
            .arg(MaxHeaderLine);
    case CategoryFault::ByteOrderMark:
        return QCoreApplication::translate("CategoryCheck", "line %1: starts with the byte order mark of UTF-8 text; "
                                                            "save the file as Windows-1252 text")
            .arg(fault.line);
    case CategoryFault::Signature:
        //: WORDROP is what the file must hold and stays as it is. %2 is the line found, in quotes.
        return QCoreApplication::translate("CategoryCheck", "line %1: expected the signature WORDROP, in capitals "
                                                            "and alone on the line; found %2")
            .arg(QString::number(fault.line), quoted(fault.found));
    case CategoryFault::Count:
        //: %2 is the line found, in quotes.
        return QCoreApplication::translate("CategoryCheck", "line %1: expected the number of words, a number other "
                                                            "than 0 at the start of the line; found %2")
            .arg(QString::number(fault.line), quoted(fault.found));
    }
    return {};
}

namespace {
// What a category file holds, counted as the game would load it.
QString describeWords(const QString& path)
{
    qint32 declared = 0;
    qint64 words = 0;
    ReadCategoryWords(
        path, [&](qint32 count) { declared = count; },
        [&](QByteArrayView line) { words += keptWord(line).isEmpty() ? 0 : 1; });
    //: The file holds a single word; %2 is the number its header declares.
    const char* one = QT_TRANSLATE_NOOP("CategoryCheck", "ok: %1 word (declared %2)");
    //: %1 is the number of words found, %2 the number the file's header declares.
    const char* many = QT_TRANSLATE_NOOP("CategoryCheck", "ok: %1 words (declared %2)");
    return QCoreApplication::translate("CategoryCheck", words == 1 ? one : many)
        .arg(words)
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
        const std::optional<CategoryFault> fault = CategoryFileFault(file.path());
        allGood = allGood && !fault;
        const QByteArray line =
            shownName(path) + ": " + (fault ? CategoryFaultReason(*fault) : describeWords(file.path())).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, line.size(), stdout);
    }
    return allGood ? 0 : 1;
}
