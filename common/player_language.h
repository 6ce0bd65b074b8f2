// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The language part of a language tag ("de-DE", "de_DE", "de"), in small
// letters; empty unless it is a language code, two or three letters, so that
// a tag never names any folder but a language's own.
QString languageOf(const QString& tag);

// Of the languages the player reads, in their order of preference (as
// QLocale::uiLanguages() gives them), the first the game has something in,
// as `offered` tells; empty for English, which comes when it comes first or
// nothing else is offered.
QString playerLanguage(const QStringList& uiLanguages, const std::function<bool(const QString&)>& offered);

// The file `name` of `folder` in the player's language: the one in the
// sub-folder of the first of their languages that has it ("Help/de/index.html"),
// else the English one in `folder` itself.
QString localisedFile(const QString& folder, const QString& name, const QStringList& uiLanguages);
