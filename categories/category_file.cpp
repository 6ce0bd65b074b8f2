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
#include <bit>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
constexpr int CountLine = 8;
constexpr QByteArrayView Signature = "WORDROP";
constexpr QByteArrayView Utf8Mark = "\xEF\xBB\xBF";
// A header is read in small pieces, so that a long first line is not read
// whole before it is found too long.
constexpr qsizetype HeaderChunk = 4096;
constexpr qsizetype WordChunk = 256 * 1024;

// The first carriage return or line feed from `from` on, else `to`. Sixteen
// bytes are looked at a time where the processor can: a search for each of
// the two bytes apart would cost a word list a good part of its loading.
const char* lineEndIn(const char* from, const char* to)
{
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; to - from >= 16; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        if (found)
            return from + std::countr_zero(static_cast<unsigned>(found));
    }
#endif
    while (from != to && *from != '\r' && *from != '\n')
        ++from;
    return from;
}

// Reads a file line by line with the end-of-file test before each read, as
// the format wants it. Bytes are read in chunks; a line is a view into them.
// A line ends at CR, LF or CR LF, whichever the editor wrote; LF then CR is
// two line ends, with an empty line between, as an editor shows it.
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

    // The next line without its line end; valid until the next call. A line
    // longer than limit is not read to its end: nothing is returned.
    std::optional<QByteArrayView> next(qsizetype limit = std::numeric_limits<qsizetype>::max())
    {
        for (;;) {
            const char* bytes = bytes_.data();
            const qsizetype lineEnd = lineEndIn(bytes + scanned_, bytes + end_) - bytes;
            if (lineEnd - pos_ > limit)
                return std::nullopt;
            if (endsHere(lineEnd)) {
                const QByteArrayView line(bytes + pos_, lineEnd - pos_);
                pos_ = scanned_ = afterLineEnd(lineEnd);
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
            // Only the line end, and the line feed that may follow a carriage
            // return in the next read, are kept back.
            pos_ = scanned_ = lineEndIn(bytes_.data() + pos_, bytes_.data() + end_) - bytes_.data();
            if (endsHere(pos_))
                break;
            refill();
            if (readingPast_)
                readingPast_();
        }
        pos_ = scanned_ = afterLineEnd(pos_);
        return cut_;
    }

private:
    // Whether the line found to end at `at` (a line end, or the end of what
    // is read) is whole: a carriage return at the very end of what is read
    // may still be followed by a line feed that belongs to it.
    bool endsHere(qsizetype at) const
    {
        if (at == end_)
            return fileEnded_;
        return bytes_[at] == '\n' || at + 1 < end_ || fileEnded_;
    }

    // Where the next line starts after the line end at `at`.
    qsizetype afterLineEnd(qsizetype at) const
    {
        if (at == end_)
            return end_;
        return bytes_[at] == '\r' && at + 1 < end_ && bytes_[at + 1] == '\n' ? at + 2 : at + 1;
    }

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
    qsizetype scanned_ = 0;  // no line end between pos_ and this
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
    for (int number = 1; number <= HeaderLines; ++number) {
        if (lines.atEnd())
            return CategoryFault{CategoryFault::EndsEarly, number - 1};
        const std::optional<QByteArrayView> line = lines.next(MaxHeaderLine);
        if (!line)
            return CategoryFault{CategoryFault::LineTooLong, number};
        if (const std::optional<CategoryFault> wrong = headerLineFault(number, *line))
            return wrong;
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
