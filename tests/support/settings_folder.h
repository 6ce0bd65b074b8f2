// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFile>
#include <QSettings>
#include <QString>

// Puts the player's settings store in `folder`: where the game keeps it (the
// configuration folder, XDG_CONFIG_HOME), and where QSettings' per-user store,
// which tests read and write it through, looks for it.
inline void useSettingsFolder(const QString& folder)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}
