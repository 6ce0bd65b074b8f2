// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>

// File names as the system holds them are bytes. Qt's file classes take text
// and turn it into UTF-8, so a name whose bytes are not valid UTF-8 (a lone
// 0xE9, say) cannot be written as a Qt path, and Qt's folder listings skip it.

// A path Qt's file classes can open for the file at a native path: the path
// itself when it survives the trip through text, else the process's own link
// to the file (under /proc/self/fd), valid while this object lives. Opening it
// opens the file afresh, from its start. A file that is not there gives an
// empty path, which names nothing.
class OpenablePath {
public:
    explicit OpenablePath(const QByteArray& nativePath);
    ~OpenablePath();
    OpenablePath(const OpenablePath&) = delete;
    OpenablePath& operator=(const OpenablePath&) = delete;

    const QString& path() const { return path_; }

private:
    int handle_ = -1;
    QString path_;
};

// Copies the file at one native path to a new file at another, readable and
// writable by its owner. Nothing is left behind and false is returned when the
// source cannot be read, the new file exists already, or it cannot be written
// whole: a file of the same name is never overwritten.
bool CopyToNewFile(const QByteArray& from, const QByteArray& to);

// The folder of the running program, as the system spells it.
QByteArray ProgramFolder();

// The path of the file at a native path with every link resolved, the
// process's own links under /proc/self included: a path another program can
// open. The path as given when it cannot be resolved.
QByteArray RealPath(const QByteArray& nativePath);

// The address of the file at a native path, spelled from its bytes, which a
// text path may not hold.
QUrl FileUrl(const QByteArray& nativePath);
