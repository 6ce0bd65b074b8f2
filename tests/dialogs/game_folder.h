// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A program folder of its own for one test: Categories/ holding the files the
// test writes, a copy of the game's Media/, and a settings store and a data
// folder (for the player's own categories) in temporary folders that nothing
// else uses.
class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    QString path() const { return root_.path(); }
    QString categories() const { return root_.filePath(QStringLiteral("Categories")); }
    // The settings store's folder; it holds no file until settings are written.
    QString settings() const { return settings_.path(); }
    // The player's own category folder, where the data folder of this
    // program (named after it) keeps them; the game makes it.
    QString ownCategories() const;

    // A name may lead into a sub-folder ("de/Tiere.txt"), made for it if need be.
    void addFile(const QString& name, const QByteArray& content);
    // A file in the player's own category folder, made for it if need be.
    void addOwnFile(const QString& name, const QByteArray& content);
    // A file whose name is given as bytes, which need not be valid UTF-8.
    void addNativeFile(const QByteArray& name, const QByteArray& content);
    void removeCategories();

    // A category file: the header lines, then one line per word, CR LF after each.
    static QByteArray category(const QString& title, const QString& declared, const QStringList& words);

private:
    static void write(const QString& path, const QByteArray& content);

    QTemporaryDir root_;
    QTemporaryDir settings_;
    QTemporaryDir data_;
    QByteArray dataHomeBefore_;
};
