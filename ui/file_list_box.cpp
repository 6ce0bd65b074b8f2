#include "file_list_box.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace {
struct Entry {
    QString shown;
    QByteArray native;
};

// Read with the system's own calls: Qt's listing drops names that are not
// valid UTF-8, and they are files like any other.
std::vector<Entry> ordinaryFiles(const QString& folder)
{
    std::vector<Entry> files;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return files;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info;
        if (entry->d_name[0] == '.' || ::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0
            || !S_ISREG(info.st_mode))
            continue;
        const QByteArray native(entry->d_name);
        files.push_back({QFile::decodeName(native), native});
    }
    ::closedir(dir);
    return files;
}
}

FileListBox::FileListBox(QWidget* parent) : ListBox(parent) {}

void FileListBox::SetPath(const QString& folder)
{
    path_ = folder;
    // An empty path would mean the working folder; it names nothing here.
    std::vector<Entry> files = folder.isEmpty() ? std::vector<Entry>() : ordinaryFiles(folder);
    // Names that differ only in case, or only in bytes shown alike, keep one
    // fixed order between them.
    std::sort(files.begin(), files.end(), [](const Entry& a, const Entry& b) {
        const int folded = a.shown.compare(b.shown, Qt::CaseInsensitive);
        if (folded != 0)
            return folded < 0;
        return a.shown != b.shown ? a.shown < b.shown : a.native < b.native;
    });
    clear();
    for (const Entry& file : files) {
        auto* item = new QListWidgetItem(file.shown);
        item->setData(Qt::UserRole, file.native);
        addItem(item);
    }
}

QByteArray FileListBox::NativeName(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(Qt::UserRole).toByteArray() : QByteArray();
}
