#pragma once
#include "list_box.h"

#include <QByteArray>

// The ordinary files of one folder, sorted by name without regard to case
// (letters compared by code, not by locale). Hidden files, folders, links
// that lead nowhere and special files are left out. A folder that does not
// exist or cannot be read lists nothing. A name whose bytes are not valid in
// the file-name encoding is listed too, shown with U+FFFD for those bytes;
// NativeName keeps the bytes that name the file.
class FileListBox : public ListBox {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString Path() const { return path_; }
    void SetPath(const QString& folder);  // reads the folder now
    QByteArray NativeName(int index) const;  // empty outside the list

private:
    QString path_;
};
