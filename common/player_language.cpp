// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/player_language.h"

#include <QFileInfo>

QString languageOf(const QString& tag)
{
    // Cuts at the first '-' and then at the first '_', so "de-DE", "de_DE" and "de" all give "de".
    const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    if (language.size() < 2 || language.size() > 3)
        return {};
    // Only a to z passes: "1x" or "é" gives an empty result, so no dot or slash can reach a folder
    // name.
    for (const QChar c : language)
        if (c < u'a' || c > u'z')
            return {};
    return language;
}

QString playerLanguage(const QStringList& uiLanguages, const std::function<bool(const QString&)>& offered)
{
    for (const QString& tag : uiLanguages) {
        const QString language = languageOf(tag);
        // English ahead of any offered language wins: ["en-US", "de"] gives empty, not "de".
        if (language == u"en")
            return {};
        if (!language.isEmpty() && offered(language))
            return language;
    }
    return {};
}

QString localisedFile(const QString& folder, const QString& name, const QStringList& uiLanguages)
{
    const auto file = [&](const QString& language) {
        return folder + u'/' + (language.isEmpty() ? QString() : language + u'/') + name;
    };
    // A language counts as offered when its sub-folder holds the file; an empty choice picks the
    // file in folder itself.
    return file(playerLanguage(uiLanguages, [&](const QString& language) { return QFileInfo(file(language)).isFile(); }));
}
