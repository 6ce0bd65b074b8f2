#include "file_list_box.h"

#include <QDir>
#include <algorithm>

FileListBox::FileListBox(QWidget* parent) : ListBox(parent) {}

void FileListBox::SetPath(const QString& folder)
{
    path_ = folder;
    // An empty path would mean the working folder to QDir; it names nothing here.
    QStringList names = folder.isEmpty() ? QStringList() : QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    // Names that differ only in case keep one fixed order between them.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    clear();
    addItems(names);
}
