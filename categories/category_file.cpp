#include "category_file.h"

#include "common/ansi_text.h"
#include "common/checked.h"
#include "common/leading_number.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {
constexpr int HeaderLines = 10;
constexpr int CountLine = 8;

// Reads a file line by line with the end-of-file test before each read, as
// the format wants it. Bytes are read in large chunks and decoded a chunk at
// a time (one byte is one character, so positions carry over); a line is a
// view into the decoded text.
class LineReader {
public:
    explicit LineReader(QFile& file) : file_(file) {}

    bool atEnd()
    {
        while (pos_ == text_.size() && !fileEnded_)
            refill();
        return pos_ == text_.size();
    }

    // The next line without its terminator; valid until the next call.
    QStringView next()
    {
        for (;;) {
            const qsizetype cr = text_.indexOf(u'\r', scanned_);
            // A carriage return at the very end of what is read may still be
            // followed by a line feed that belongs to it.
            if (cr >= 0 && (cr + 1 < text_.size() || fileEnded_)) {
                const QStringView line = QStringView(text_).sliced(pos_, cr - pos_);
                pos_ = cr + 1;
                if (pos_ < text_.size() && text_[pos_] == u'\n')
                    ++pos_;
                scanned_ = pos_;
                return line;
            }
            if (fileEnded_) {
                const QStringView line = QStringView(text_).sliced(pos_);
                pos_ = scanned_ = text_.size();
                return line;
            }
            scanned_ = cr >= 0 ? cr : text_.size();
            refill();
        }
    }

private:
    void refill()
    {
        static constexpr qint64 Chunk = 1 << 18;
        bytes_.resize(Chunk);
        const qint64 got = file_.read(bytes_.data(), Chunk);
        if (got <= 0) {
            fileEnded_ = true;  // a read error ends the file like its end
            return;
        }
        text_.remove(0, pos_);
        scanned_ -= pos_;
        pos_ = 0;
        text_ += decodeAnsi(QByteArrayView(bytes_.constData(), got));
    }

    QFile& file_;
    QByteArray bytes_;
    QString text_;
    qsizetype pos_ = 0;      // start of the next line in text_
    qsizetype scanned_ = 0;  // text_ before this holds no carriage return past pos_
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
