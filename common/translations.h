// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QLocale>
#include <QString>

// Puts the game's texts, and the toolkit's own (standard buttons, the text
// box's menu), into the first of the locale's languages the game speaks;
// English stays where it speaks none. Needs the running application, which
// owns what is installed. Returns the language chosen ("de"), or an empty
// text for English.
QString installTranslations(const QString& programFolder, const QLocale& locale = QLocale::system());
