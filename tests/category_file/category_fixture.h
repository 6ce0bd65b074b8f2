// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// A header with the given signature and count line, each line ended by CR LF.
inline QByteArray header(const QByteArray& signature = "WORDROP", const QByteArray& count = "3")
{
    return signature + "\r\nTitle\r\nAuthor\r\n1.0\r\n2026\r\nSample\r\nComment\r\n" + count
           + "\r\nReserved\r\nReserved\r\n";
}

// Files written byte for byte into a temporary folder of their own.
class FixtureFolder {
public:
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Returns the file's full path.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private:
    QTemporaryDir dir_;
};
