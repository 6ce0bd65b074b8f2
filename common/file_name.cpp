#include "file_name.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

OpenablePath::OpenablePath(const QByteArray& nativePath)
{
    const QString text = QFile::decodeName(nativePath);
    if (QFile::encodeName(text) == nativePath) {
        path_ = text;
        return;
    }
    // A handle that only locates the file: nothing is read, and a pipe or a
    // device is not opened, until a reader opens the link and sees what it is.
    handle_ = ::open(nativePath.constData(), O_PATH | O_CLOEXEC);
    if (handle_ >= 0)
        path_ = QStringLiteral("/proc/self/fd/%1").arg(handle_);
}

OpenablePath::~OpenablePath()
{
    if (handle_ >= 0)
        ::close(handle_);
}
