// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/category_folders.h"

#include "common/player_language.h"

#include <QDir>

namespace {
QStringList languageFolders(const QString& folder)
{
    QStringList languages;
    for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A name counts as a language only when languageOf returns it unchanged; "en" is left out
        // because English lists lie in the category folders themselves.
        if (languageOf(name) == name && name != u"en")
            languages << name;
    }
    return languages;
}
}

QList<CategoryFolders> categoryFolders(const QString& shipped, const QString& own, const QStringList& uiLanguages)
{
    QStringList others = languageFolders(shipped) + languageFolders(own);
    // Sorting before removeDuplicates leaves a single copy of a language found in both folders, in
    // code order.
    others.sort();
    others.removeDuplicates();
    // The predicate lets the player's language be only one that has a folder.
    const QString player = playerLanguage(uiLanguages, [&](const QString& language) { return others.contains(language); });
    others.removeOne(player);
    // The empty string stands for English: with folders "de" and "fr" and player "fr", order
    // becomes "fr", "", "de".
    QStringList order{QString()};
    if (!player.isEmpty())
        order.prepend(player);
    order += others;
    QList<CategoryFolders> folders;
    for (const QString& language : order) {
        // English takes no sub-folder, so its paths are the category folders as given.
        const QString sub = language.isEmpty() ? QString() : language + u'/';
        folders.append({language, shipped + sub, own + sub});
    }
    return folders;
}
