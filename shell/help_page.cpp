// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/help_page.h"

#include <QFileInfo>

namespace {
// The language part of a language tag, in small letters; empty unless it is
// a language code, made of two or three letters, so that a tag never names
// any other folder than one of Help's own.
QString languageOf(const QString& tag)
{
    const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    if (language.size() < 2 || language.size() > 3)
        return {};
    for (const QChar c : language)
        if (c < u'a' || c > u'z')
            return {};
    return language;
}
}

QString helpPagePath(const QString& appPath, const QStringList& uiLanguages)
{
    const QString help = appPath + QStringLiteral("/Help/");
    const QString english = help + QStringLiteral("index.html");
    for (const QString& tag : uiLanguages) {
        const QString language = languageOf(tag);
        if (language == u"en")
            return english;
        if (language.isEmpty())
            continue;
        const QString page = help + language + QStringLiteral("/index.html");
        if (QFileInfo(page).isFile())
            return page;
    }
    return english;
}
