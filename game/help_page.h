// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>

// The manual in the player's language: of the languages the player reads, in
// their order of preference (as QLocale::uiLanguages() gives them, "de-DE" or
// "de_DE"), the first whose page Help/<language>/index.html is in the program
// folder appPath. English, the page Help/index.html, comes when English comes
// first or no other language has a page.
QString helpPagePath(const QString& appPath, const QStringList& uiLanguages);
