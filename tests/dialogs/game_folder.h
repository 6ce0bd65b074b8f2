#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A program folder of its own for one test: Categories/ holding the files the
// test writes, a copy of the game's Media/, and a settings store in a
// temporary folder that nothing else uses.
class GameFolder {
public:
    GameFolder();

    QString path() const { return root_.path(); }
    QString categories() const { return root_.filePath(QStringLiteral("Categories")); }
    // The settings store's folder; it holds no file until settings are written.
    QString settings() const { return settings_.path(); }

    void addFile(const QString& name, const QByteArray& content);
    // A file whose name is given as bytes, which need not be valid UTF-8.
    void addNativeFile(const QByteArray& name, const QByteArray& content);
    void removeCategories();

    // A category file: the header lines, then one line per word, CR LF after each.
    static QByteArray category(const QString& title, const QString& declared, const QStringList& words);

private:
    QTemporaryDir root_;
    QTemporaryDir settings_;
};
