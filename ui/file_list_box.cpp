// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_list_box.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace {
constexpr int NameRole = Qt::UserRole;
constexpr int PathRole = Qt::UserRole + 1;

struct Entry {
    QString shown;
    QByteArray native;
    QByteArray path;
};

// Read with the system's own calls: Qt's listing drops names that are not
// valid UTF-8, and they are files like any other.
std::vector<Entry> ordinaryFiles(const QString& folder)
{
    std::vector<Entry> files;
    QByteArray prefix = QFile::encodeName(folder);
    DIR* dir = ::opendir(prefix.constData());
    if (!dir)
        return files;
    if (!prefix.endsWith('/'))
        prefix += '/';
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info;
        if (entry->d_name[0] == '.' || ::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0
            || !S_ISREG(info.st_mode))
            continue;
        const QByteArray native(entry->d_name);
        files.push_back({QFile::decodeName(native), native, prefix + native});
    }
    ::closedir(dir);
    return files;
}
}

FileListBox::FileListBox(QWidget* parent) : ListBox(parent) {}

void FileListBox::SetPaths(const QStringList& folders, const std::function<bool(const QByteArray&)>& replaces)
{
    path_ = folders.value(0);
    clear();
    AddPaths(folders, replaces);
}

void FileListBox::AddPaths(const QStringList& folders, const std::function<bool(const QByteArray&)>& replaces)
{
    std::vector<Entry> files;
    QHash<QByteArray, size_t> listedAt;
    for (const QString& folder : folders) {
        // An empty path would mean the working folder; it names nothing here.
        if (folder.isEmpty())
            continue;
        for (Entry& file : ordinaryFiles(folder)) {
            const auto listed = listedAt.constFind(file.native);
            if (listed != listedAt.cend()) {
                if (!replaces || replaces(file.path))
                    files[*listed] = std::move(file);
            } else {
                listedAt.insert(file.native, files.size());
                files.push_back(std::move(file));
            }
        }
    }
    // Names that differ only in case, or only in bytes shown alike, keep one
    // fixed order between them.
    std::sort(files.begin(), files.end(), [](const Entry& a, const Entry& b) {
        const int folded = a.shown.compare(b.shown, Qt::CaseInsensitive);
        if (folded != 0)
            return folded < 0;
        return a.shown != b.shown ? a.shown < b.shown : a.native < b.native;
    });
    for (const Entry& file : files) {
        auto* item = new QListWidgetItem(file.shown);
        item->setData(NameRole, file.native);
        item->setData(PathRole, file.path);
        addItem(item);
    }
}

QByteArray FileListBox::NativeName(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(NameRole).toByteArray() : QByteArray();
}

QByteArray FileListBox::NativePath(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(PathRole).toByteArray() : QByteArray();
}
