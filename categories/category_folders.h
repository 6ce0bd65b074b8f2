// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The lists of one language: those shipped with the game and the player's
// own. English lists lie in the category folders themselves, every other
// language's in a sub-folder named by its code ("de", "fr").
struct CategoryFolders {
    QString language;  // empty for English
    QString shipped;
    QString own;
};

// Every language with lists, in the order New Game shows them: the player's
// language first, then English, which every player can choose, then the
// others by their codes. A language is a sub-folder of either category
// folder whose name is a language code other than "en". Folder paths end in
// a slash; uiLanguages are the player's, as QLocale::uiLanguages() gives them.
QList<CategoryFolders> categoryFolders(const QString& shipped, const QString& own, const QStringList& uiLanguages);
