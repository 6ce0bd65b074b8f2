// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

// The game's name and version as the build states them once: the window's
// title, --version, the About box and the settings store's name.
inline QString productName()
{
    return QStringLiteral(WORDROP_PRODUCT);
}
