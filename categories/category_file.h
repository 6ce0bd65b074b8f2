// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

class QIODevice;

// Category files: a ten-line header (signature, title, author, version, date,
// sample word, comment, declared word count, two reserved lines), then one
// word or phrase per line. Single-byte Windows-1252 text. A line ends at a
// carriage return, a line feed, or the two together (CR LF), as the editors
// of one platform or another write them; a file may mix them.

// The header's lines, before the first word line.
constexpr int HeaderLines = 10;

// The descriptive header lines, kept exactly as read.
struct CategoryInfo {
    QString Title;
    QString Author;
    QString Version;
    QString Date;
    QString Sample;
    QString Comment;
    QString WordCount;
};

// The longest header line a category file may have. Past it the file is no
// category file: anything dropped into the folder is checked, and a large
// file without a line end must not be read whole.
constexpr qsizetype MaxHeaderLine = 64 * 1024;

// True when the file has ten lines, the first exactly "WORDROP" and the
// eighth with a leading-number value other than 0. A file that cannot be
// read, is not a regular file or ends before its tenth line is not a category
// file; nothing is reported.
bool IsCategoryFile(const QString& path);

// Each reading function that takes a path also takes an open device, which
// it reads from where the device stands: the same reading, on bytes that
// need not be a file.
bool IsCategoryFile(QIODevice& file);

// Why a file is not a category file, for the people who write them.
struct CategoryFault {
    enum Kind {
        Missing,        // no such file
        NotAFile,       // a folder, a device, a pipe
        Unreadable,     // cannot be opened
        EndsEarly,      // fewer than ten lines; line is the last one there is
        LineTooLong,    // a header line past MaxHeaderLine bytes
        ByteOrderMark,  // line 1 starts with the mark of UTF-8 text
        Signature,      // line 1 is not "WORDROP"
        Count,          // line 8 has a leading-number value of 0
    };
    Kind kind;
    int line = 0;
    QString found = {};  // the line as read, where its text is at fault
};

// Nothing for a category file, else the first header line, in file order,
// that makes IsCategoryFile false, and why.
std::optional<CategoryFault> CategoryFileFault(const QString& path);
std::optional<CategoryFault> CategoryFileFault(QIODevice& file);

// Lines 2 to 8. Here and in ReadCategoryWords a header line that the file
// lacks reads as empty. A header line past MaxHeaderLine makes the file not a
// category file: its header reads as empty and it hands over no words.
CategoryInfo ReadCategoryHeader(const QString& path);
CategoryInfo ReadCategoryHeader(QIODevice& file);

// The number of words a header's count line declares: its leading-number
// value rounded half to even, held to the 32-bit range.
qint32 DeclaredWordCount(QStringView countLine);

// Hands over the declared word count, then every line after the header, in
// file order, whatever the count says, as the file's Windows-1252 bytes. A
// line longer than MaxWordLine, which adds no word, is handed over as its
// first MaxWordLine + 1 bytes: the rest is read past without being kept, so a
// file without line ends takes no more memory than any other. A line is only
// valid during its call. A file that cannot be opened, or is not a regular
// file, hands over nothing. `readingPast`, when given, runs after each piece
// read of a line that is read past: a caller that lets events run there, as
// well as after each line, keeps its window answering whatever the lines are.
void ReadCategoryWords(const QString& path,
                       const std::function<void(qint32 declared)>& onCount,
                       const std::function<void(QByteArrayView line)>& onLine,
                       const std::function<void()>& readingPast = {});
void ReadCategoryWords(QIODevice& file,
                       const std::function<void(qint32 declared)>& onCount,
                       const std::function<void(QByteArrayView line)>& onLine,
                       const std::function<void()>& readingPast = {});
