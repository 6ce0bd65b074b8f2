// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "category_file.h"

#include "common/ansi_text.h"
#include "common/checked.h"
#include "common/leading_number.h"
#include "engine/game.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace {
constexpr int CountLine = 8;
constexpr QByteArrayView Signature = "WORDROP";
constexpr QByteArrayView Utf8Mark = "\xEF\xBB\xBF";
// A header is read in small pieces, so that a long first line is not read
// whole before it is found too long.
constexpr qsizetype HeaderChunk = 4096;
constexpr qsizetype WordChunk = 256 * 1024;

// Reads a file line by line with the end-of-file test before each read, as
// the format wants it. Bytes are read in chunks; a line is a view into them,
// found by searching for carriage returns.
class LineReader {
public:
    LineReader(QIODevice& file, qsizetype chunk) : file_(file), chunk_(chunk) {}

    // From here on, reads `chunk` bytes at a time, and runs `readingPast`
    // after each chunk read of a line that nextCut reads past.
    void readInChunksOf(qsizetype chunk, const std::function<void()>& readingPast)
    {
        chunk_ = chunk;
        readingPast_ = readingPast;
    }

    bool atEnd()
    {
        while (pos_ == end_ && !fileEnded_)
            refill();
        return pos_ == end_;
    }

    // The next line without its terminator; valid until the next call. A
    // line longer than limit is not read to its end: nothing is returned.
    std::optional<QByteArrayView> next(qsizetype limit = std::numeric_limits<qsizetype>::max())
    {
        for (;;) {
            const char* bytes = bytes_.data();
            const auto* cr = static_cast<const char*>(std::memchr(bytes + scanned_, '\r', end_ - scanned_));
            const qsizetype lineEnd = cr ? cr - bytes : end_;
            if (lineEnd - pos_ > limit)
                return std::nullopt;
            // A carriage return at the very end of what is read may still be
            // followed by a line feed that belongs to it.
            if ((cr && lineEnd + 1 < end_) || fileEnded_) {
                const QByteArrayView line(bytes + pos_, lineEnd - pos_);
                pos_ = cr ? lineEnd + 1 : end_;
                if (pos_ < end_ && bytes[pos_] == '\n')
                    ++pos_;
                scanned_ = pos_;
                return line;
            }
            scanned_ = lineEnd;
            refill();
        }
    }

    // The start of a line that next() found too long: its first limit bytes.
    QByteArrayView start(qsizetype limit) const
    {
        return QByteArrayView(bytes_.data() + pos_, std::min(limit, end_ - pos_));
    }

    // The next line, as next(); of a line longer than keep, only its first
    // keep + 1 bytes, the rest read past without being kept.
    QByteArrayView nextCut(qsizetype keep)
    {
        if (const std::optional<QByteArrayView> line = next(keep))
            return *line;
        cut_ = start(keep + 1).toByteArray();
        for (;;) {
            const char* bytes = bytes_.data();
            const auto* cr = static_cast<const char*>(std::memchr(bytes + pos_, '\r', end_ - pos_));
            // Only a carriage return, and the line feed that may follow it
            // in the next read, are kept back.
            pos_ = scanned_ = cr ? cr - bytes : end_;
            if ((cr && pos_ + 1 < end_) || fileEnded_)
                break;
            refill();
            if (readingPast_)
                readingPast_();
        }
        if (pos_ < end_)
            ++pos_;
        if (pos_ < end_ && bytes_[pos_] == '\n')
            ++pos_;
        scanned_ = pos_;
        return cut_;
    }

private:
    // Keeps what is not yet handed over and reads the next chunk after it.
    void refill()
    {
        std::memmove(bytes_.data(), bytes_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        scanned_ -= pos_;
        pos_ = 0;
        // A small file takes a buffer of its own size, not a whole chunk.
        const qint64 want = file_.isSequential() ? chunk_ : std::clamp<qint64>(file_.size() - file_.pos(), 0, chunk_);
        if (bytes_.size() < end_ + want)
            bytes_.resize(end_ + want);
        const qint64 got = file_.read(bytes_.data() + end_, want);
        if (got <= 0) {
            fileEnded_ = true;  // a read error ends the file like its end
            return;
        }
        end_ += got;
    }

    QIODevice& file_;
    qsizetype chunk_;
    QByteArray bytes_;
    qsizetype pos_ = 0;      // start of the next line
    qsizetype scanned_ = 0;  // no carriage return between pos_ and this
    qsizetype end_ = 0;      // end of what is read
    bool fileEnded_ = false;
    QByteArray cut_;  // the start of the last line cut short
    std::function<void()> readingPast_;
};

// Only a regular file is read: a device or a pipe might never end.
bool openCategory(QFile& file)
{
    return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly);
}

// What breaks the rule of a header line, if anything.
std::optional<CategoryFault> headerLineFault(int number, QByteArrayView line)
{
    if (number == 1 && line != Signature)
        return CategoryFault{line.startsWith(Utf8Mark) ? CategoryFault::ByteOrderMark : CategoryFault::Signature,
                             number, decodeAnsi(line)};
    if (number == CountLine && leadingNumber(decodeAnsi(line)) == 0)
        return CategoryFault{CategoryFault::Count, number, decodeAnsi(line)};
    return std::nullopt;
}

// Lines 1 to 10, as many as the file has; nothing when a line is too long.
std::optional<QStringList> readHeader(LineReader& lines)
{
    QStringList header;
    while (header.size() < HeaderLines && !lines.atEnd()) {
        const std::optional<QByteArrayView> line = lines.next(MaxHeaderLine);
        if (!line)
            return std::nullopt;
        header.append(decodeAnsi(*line));
    }
    return header;
}
}

bool IsCategoryFile(const QString& path)
{
    return !CategoryFileFault(path);
}

bool IsCategoryFile(QIODevice& file)
{
    return !CategoryFileFault(file);
}

std::optional<CategoryFault> CategoryFileFault(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return CategoryFault{CategoryFault::Missing};
    QFile file(path);
    if (!openCategory(file))
        return CategoryFault{info.isFile() ? CategoryFault::Unreadable : CategoryFault::NotAFile};
    return CategoryFileFault(file);
}

std::optional<CategoryFault> CategoryFileFault(QIODevice& file)
{
    LineReader lines(file, HeaderChunk);
    // A lone line feed is part of a line, so the header runs together after
    // it; an editor shows it as a line end, though. The fault reported is the
    // first the writer sees: that line's own text, else the line feed.
    int lineFeedAt = 0;
    QByteArray beforeLineFeed;
    const auto fault = [&](CategoryFault found) {
        if (!lineFeedAt)
            return found;
        return headerLineFault(lineFeedAt, beforeLineFeed)
            .value_or(CategoryFault{CategoryFault::LoneLineFeed, lineFeedAt});
    };
    for (int number = 1; number <= HeaderLines; ++number) {
        if (lines.atEnd())
            return fault({CategoryFault::EndsEarly, number - 1});
        const std::optional<QByteArrayView> line = lines.next(MaxHeaderLine);
        const QByteArrayView read = line ? *line : lines.start(MaxHeaderLine);
        if (!lineFeedAt && read.contains('\n')) {
            lineFeedAt = number;
            beforeLineFeed = read.first(read.indexOf('\n')).toByteArray();
        }
        if (!line)
            return fault({CategoryFault::LineTooLong, number});
        if (const std::optional<CategoryFault> wrong = headerLineFault(number, *line))
            return fault(*wrong);
    }
    return std::nullopt;
}

CategoryInfo ReadCategoryHeader(const QString& path)
{
    QFile file(path);
    if (!openCategory(file))
        return {};
    return ReadCategoryHeader(file);
}

CategoryInfo ReadCategoryHeader(QIODevice& file)
{
    LineReader lines(file, HeaderChunk);
    QStringList header = readHeader(lines).value_or(QStringList());
    header.resize(HeaderLines);
    return {header[1], header[2], header[3], header[4], header[5], header[6], header[7]};
}

qint32 DeclaredWordCount(QStringView countLine)
{
    constexpr double low = std::numeric_limits<qint32>::min();
    constexpr double high = std::numeric_limits<qint32>::max();
    // The count only scales a progress display, so a silly count is held to
    // the range instead of failing the whole game.
    return roundHalfEven<qint32>(std::clamp(leadingNumber(countLine), low, high));
}

void ReadCategoryWords(const QString& path,
                       const std::function<void(qint32 declared)>& onCount,
                       const std::function<void(QByteArrayView line)>& onLine,
                       const std::function<void()>& readingPast)
{
    QFile file(path);
    if (openCategory(file))
        ReadCategoryWords(file, onCount, onLine, readingPast);
}

void ReadCategoryWords(QIODevice& file,
                       const std::function<void(qint32 declared)>& onCount,
                       const std::function<void(QByteArrayView line)>& onLine,
                       const std::function<void()>& readingPast)
{
    LineReader lines(file, HeaderChunk);
    std::optional<QStringList> header = readHeader(lines);
    if (!header)
        return;
    header->resize(HeaderLines);
    onCount(DeclaredWordCount(header->at(CountLine - 1)));
    lines.readInChunksOf(WordChunk, readingPast);
    while (!lines.atEnd())
        onLine(lines.nextCut(MaxWordLine));
}
