#include "category_file.h"

#include "common/ansi_text.h"
#include "common/checked.h"
#include "common/leading_number.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {
constexpr int HeaderLines = 10;
constexpr int CountLine = 8;

// Reads a file line by line with the end-of-file test before each read, as
// the format wants it. Bytes are read in large chunks and decoded a chunk at
// a time into a parallel buffer (one byte is one character), so a line is a
// view into that buffer, found by searching the bytes for carriage returns.
class LineReader {
public:
    explicit LineReader(QFile& file) : file_(file) {}

    bool atEnd()
    {
        while (pos_ == end_ && !fileEnded_)
            refill();
        return pos_ == end_;
    }

    // The next line without its terminator; valid until the next call.
    QStringView next()
    {
        for (;;) {
            const char* bytes = bytes_.data();
            const auto* cr = static_cast<const char*>(std::memchr(bytes + scanned_, '\r', end_ - scanned_));
            const qsizetype lineEnd = cr ? cr - bytes : end_;
            // A carriage return at the very end of what is read may still be
            // followed by a line feed that belongs to it.
            if ((cr && lineEnd + 1 < end_) || fileEnded_) {
                const QStringView line(text_.data() + pos_, lineEnd - pos_);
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

private:
    // Keeps what is not yet handed over and reads the next chunk after it.
    void refill()
    {
        static constexpr qsizetype Chunk = 1 << 18;
        std::memmove(bytes_.data(), bytes_.data() + pos_, end_ - pos_);
        std::memmove(text_.data(), text_.data() + pos_, (end_ - pos_) * sizeof(QChar));
        end_ -= pos_;
        scanned_ -= pos_;
        pos_ = 0;
        if (static_cast<qsizetype>(bytes_.size()) < end_ + Chunk) {
            bytes_.resize(end_ + Chunk);
            text_.resize(end_ + Chunk);
        }
        const qint64 got = file_.read(bytes_.data() + end_, Chunk);
        if (got <= 0) {
            fileEnded_ = true;  // a read error ends the file like its end
            return;
        }
        decodeAnsi(QByteArrayView(bytes_.data() + end_, got), text_.data() + end_);
        end_ += got;
    }

    QFile& file_;
    std::vector<char> bytes_;
    std::vector<QChar> text_;  // bytes_ decoded, position for position
    qsizetype pos_ = 0;        // start of the next line
    qsizetype scanned_ = 0;    // no carriage return between pos_ and this
    qsizetype end_ = 0;        // end of what is read
    bool fileEnded_ = false;
};

// Only a regular file is read: a device or a pipe might never end.
bool openCategory(QFile& file)
{
    return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly);
}

// Lines 1 to 10, as many as the file has.
QStringList readHeader(LineReader& lines)
{
    QStringList header;
    while (header.size() < HeaderLines && !lines.atEnd())
        header.append(lines.next().toString());
    return header;
}
}

bool IsCategoryFile(const QString& path)
{
    QFile file(path);
    if (!openCategory(file))
        return false;
    LineReader lines(file);
    const QStringList header = readHeader(lines);
    return header.size() == HeaderLines && header[0] == u"WORDROP"
           && leadingNumber(header[CountLine - 1]) != 0;
}

CategoryInfo ReadCategoryHeader(const QString& path)
{
    QFile file(path);
    if (!openCategory(file))
        return {};
    LineReader lines(file);
    QStringList header = readHeader(lines);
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
                       const std::function<void(QStringView line)>& onLine)
{
    QFile file(path);
    if (!openCategory(file))
        return;
    LineReader lines(file);
    QStringList header = readHeader(lines);
    header.resize(HeaderLines);
    onCount(DeclaredWordCount(header[CountLine - 1]));
    while (!lines.atEnd())
        onLine(lines.next());
}
