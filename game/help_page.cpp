// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/help_page.h"

#include "common/player_language.h"

QString helpPagePath(const QString& appPath, const QStringList& uiLanguages)
{
    // Looks for index.html under appPath's Help folder, and leaves the choice of language among
    // uiLanguages to localisedFile.
    return localisedFile(appPath + QStringLiteral("/Help"), QStringLiteral("index.html"), uiLanguages);
}
