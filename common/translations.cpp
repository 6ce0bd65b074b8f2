// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString installTranslations(const QString& programFolder, const QLocale& locale)
{
    auto* game = new QTranslator(QCoreApplication::instance());
    if (!game->load(locale, QStringLiteral("wordrop"), QStringLiteral("_"), programFolder + QStringLiteral("/translations"))) {
        delete game;
        return {};
    }
    QCoreApplication::installTranslator(game);
    // The toolkit's texts in the game's language, not in one the game lacks.
    const QString language = game->language().section(u'_', 0, 0);
    auto* toolkit = new QTranslator(QCoreApplication::instance());
    if (toolkit->load(QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    else
        delete toolkit;
    return language;
}
