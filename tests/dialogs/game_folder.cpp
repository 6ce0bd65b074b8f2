#include "game_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <fcntl.h>
#include <unistd.h>

GameFolder::GameFolder()
{
    QDir(root_.path()).mkdir(QStringLiteral("Categories"));
    const QDir media(qEnvironmentVariable("WORDROP_SOURCE_DIR") + QStringLiteral("/Media"));
    QDir(root_.path()).mkdir(QStringLiteral("Media"));
    for (const QString& name : media.entryList(QDir::Files))
        QFile::copy(media.filePath(name), root_.filePath(QStringLiteral("Media/") + name));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void GameFolder::addFile(const QString& name, const QByteArray& content)
{
    QFile file(categories() + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write fixture %s", qPrintable(name));
}

void GameFolder::addNativeFile(const QByteArray& name, const QByteArray& content)
{
    const QByteArray path = QFile::encodeName(categories()) + '/' + name;
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written = file >= 0 && ::write(file, content.constData(), content.size()) == content.size();
    if (file < 0 || ::close(file) != 0 || !written)
        qFatal("cannot write fixture %s", path.toHex().constData());
}

void GameFolder::removeCategories()
{
    QDir(categories()).removeRecursively();
}

QByteArray GameFolder::category(const QString& title, const QString& declared, const QStringList& words)
{
    QStringList lines{QStringLiteral("WORDROP"), title, QStringLiteral("Tester"), QStringLiteral("1.0"),
                      QStringLiteral("2024-01-01"), words.value(0), QStringLiteral("For tests"), declared,
                      QString(), QString()};
    lines += words;
    QByteArray out;
    for (const QString& line : lines)
        out += line.toLatin1() + "\r\n";
    return out;
}
