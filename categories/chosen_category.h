// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// A category checked in the New Game dialog: its name as the list shows it,
// and its file's path as the folder holds it, which the name may not spell.
struct ChosenCategory {
    QString name;
    QByteArray path;
};
using ChosenCategories = QList<ChosenCategory>;
