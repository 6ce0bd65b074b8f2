// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_name.h"

#include <QFile>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

OpenablePath::OpenablePath(const QByteArray& nativePath)
{
    const QString text = QFile::decodeName(nativePath);
    // A name whose bytes come back unchanged from decoding and re-encoding can be opened through
    // its text. Any other name, such as one holding bytes that are not valid UTF-8, goes through a
    // handle instead.
    if (QFile::encodeName(text) == nativePath) {
        path_ = text;
        return;
    }
    // A handle that only locates the file: nothing is read, and a pipe or a
    // device is not opened, until a reader opens the link and sees what it is.
    handle_ = ::open(nativePath.constData(), O_PATH | O_CLOEXEC);
    // If the open fails, handle_ stays negative and path_ stays empty, so the destructor closes
    // nothing and the path names no file.
    if (handle_ >= 0)
        path_ = QStringLiteral("/proc/self/fd/%1").arg(handle_);
}

OpenablePath::~OpenablePath()
{
    if (handle_ >= 0)
        ::close(handle_);
}

bool CopyToNewFile(const QByteArray& from, const QByteArray& to)
{
    const OpenablePath source(from);
    QFile in(source.path());
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // O_EXCL makes this open fail when the target already exists. The mode 0666 is then narrowed
    // by the process's umask.
    const int handle = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0)
        return false;
    QFile out;
    bool whole = out.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    while (whole && !in.atEnd()) {
        const QByteArray block = in.read(1 << 16);
        // An empty block before the end means a read error, so the copy counts as not whole.
        whole = !block.isEmpty() && out.write(block) == block.size();
    }
    out.close();
    // A write failure may first show when close flushes the buffer, so the error is checked after
    // closing.
    whole = whole && out.error() == QFileDevice::NoError;
    if (!whole)
        ::unlink(to.constData());
    return whole;
}

QByteArray ProgramFolder()
{
    QByteArray path(PATH_MAX, '\0');
    // readlink writes no terminator and returns -1 on failure, which leaves an empty path;
    // "/usr/bin/wordrop" gives "/usr/bin".
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    path.truncate(length > 0 ? length : 0);
    return path.left(path.lastIndexOf('/'));
}

QByteArray RealPath(const QByteArray& nativePath)
{
    char* real = ::realpath(nativePath.constData(), nullptr);
    if (!real)
        return nativePath;
    const QByteArray path(real);
    std::free(real);
    return path;
}

QUrl FileUrl(const QByteArray& nativePath)
{
    // All bytes but '/' that are not plain ASCII are percent-encoded, so fromLatin1 reads the
    // result exactly.
    return QUrl(QString::fromLatin1("file://" + nativePath.toPercentEncoding("/")));
}
