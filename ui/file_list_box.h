#pragma once
#include "list_box.h"

// The ordinary files of one folder, sorted by name without regard to case
// (letters compared by code, not by locale). Hidden files, folders, links
// that lead nowhere and special files are left out. A folder that does not
// exist or cannot be read lists nothing.
class FileListBox : public ListBox {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString Path() const { return path_; }
    void SetPath(const QString& folder);  // reads the folder now

private:
    QString path_;
};
