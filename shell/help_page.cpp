// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/help_page.h"

#include "common/player_language.h"

#include <QFileInfo>

QString helpPagePath(const QString& appPath, const QStringList& uiLanguages)
{
    const QString help = appPath + QStringLiteral("/Help/");
    const auto page = [&](const QString& language) {
        // An empty language means the page directly in Help/: "de" gives Help/de/index.html and ""
        // gives Help/index.html.
        return help + (language.isEmpty() ? QString() : language + u'/') + QStringLiteral("index.html");
    };
    // The chooser gets a test that a language's page exists as a file; the result is the page of
    // whatever language it returns.
    return page(playerLanguage(uiLanguages, [&](const QString& language) { return QFileInfo(page(language)).isFile(); }));
}
