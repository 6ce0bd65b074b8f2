// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_folder.h"
#include "tests/support/settings_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Qt's removal does not see names that are not valid text, so the files of
// a category folder are removed by their bytes.
void removeFiles(const QString& folder)
{
    // Qt's own encoding of the folder name gives the bytes the file system holds.
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    // A missing folder, as after removeCategories, leaves nothing to remove.
    if (!dir)
        return;
    // With flag 0, unlinkat removes only non-folders, so ".", ".." and sub-folders fail and are
    // left as they are.
    while (const dirent* entry = ::readdir(dir))
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    ::closedir(dir);
}
}

GameFolder::GameFolder()
{
    // The folder is made empty, so a test that adds no file sees an empty Categories rather than a
    // missing one.
    QDir(root_.path()).mkdir(QStringLiteral("Categories"));
    // With the clips of each language in their sub-folders.
    const QDir media(qEnvironmentVariable("WORDROP_SOURCE_DIR") + QStringLiteral("/Media"));
    for (QDirIterator it(media.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        // The relative path keeps each clip's sub-folder, so a clip at Media/de/x in the source
        // lands at Media/de/x in the copy.
        const QString copy = root_.filePath(QStringLiteral("Media/") + media.relativeFilePath(it.next()));
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(it.filePath(), copy);
    }
    useSettingsFolder(settings_.path());
    // qgetenv gives a null array when the variable is unset, which lets the destructor tell unset
    // from set-but-empty.
    dataHomeBefore_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
}

GameFolder::~GameFolder()
{
    // This runs before the member QTemporaryDirs are destroyed, so their folders still exist.
    removeFiles(categories());
    removeFiles(ownCategories());
    // A game made after this fixture has gone must not make its data folder anew.
    if (dataHomeBefore_.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHomeBefore_);
}

QString GameFolder::ownCategories() const
{
    // For example, <data>/<application name>/Categories, under the XDG_DATA_HOME set in the
    // constructor.
    return data_.filePath(QCoreApplication::applicationName() + QStringLiteral("/Categories"));
}

void GameFolder::addFile(const QString& name, const QByteArray& content)
{
    write(categories() + u'/' + name, content);
}

void GameFolder::addOwnFile(const QString& name, const QByteArray& content)
{
    write(ownCategories() + u'/' + name, content);
}

void GameFolder::write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed open or a short write ends the whole test run.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

void GameFolder::addNativeFile(const QByteArray& name, const QByteArray& content)
{
    // The name is appended as raw bytes, so a name that is not valid UTF-8 reaches the file system
    // unchanged.
    const QByteArray path = QFile::encodeName(categories()) + '/' + name;
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written = file >= 0 && ::write(file, content.constData(), content.size()) == content.size();
    // Close runs only on an open file, but also after a failed write; the path is printed as hex
    // because it need not be text.
    if (file < 0 || ::close(file) != 0 || !written)
        qFatal("cannot write fixture %s", path.toHex().constData());
}

void GameFolder::removeCategories()
{
    QDir(categories()).removeRecursively();
}

QByteArray GameFolder::category(const QString& title, const QString& declared, const QStringList& words)
{
    // There are ten header lines; the sample is the first word, or empty when there are no words.
    QStringList lines{QStringLiteral("WORDROP"), title, QStringLiteral("Tester"), QStringLiteral("1.0"),
                      QStringLiteral("2024-01-01"), words.value(0), QStringLiteral("For tests"), declared,
                      QString(), QString()};
    lines += words;
    QByteArray out;
    for (const QString& line : lines)
        out += line.toLatin1() + "\r\n";
    return out;
}
