// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "list_box.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

// The ordinary files of one folder, sorted by name without regard to case
// (letters compared by code, not by locale). Hidden files, folders, links
// that lead nowhere and special files are left out. A folder that does not
// exist or cannot be read lists nothing. A name whose bytes are not valid in
// the file-name encoding is listed too, shown with U+FFFD for those bytes;
// NativeName keeps the bytes that name the file, NativePath its folder's too.
class FileListBox : public ListBox {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString Path() const { return path_; }  // the first folder listed
    void SetPath(const QString& folder) { SetPaths({folder}); }  // reads the folder now
    // Lists the files of several folders as one: a file of a later folder
    // takes the place of the file of the same name in an earlier one, if
    // `replaces` (given its native path) allows it, else it is left out.
    void SetPaths(const QStringList& folders, const std::function<bool(const QByteArray&)>& replaces = {});
    // As SetPaths, but the files of these folders come after those listed,
    // sorted among themselves.
    void AddPaths(const QStringList& folders, const std::function<bool(const QByteArray&)>& replaces = {});
    QByteArray NativeName(int index) const;  // empty outside the list
    QByteArray NativePath(int index) const;  // empty outside the list

private:
    QString path_;
};
