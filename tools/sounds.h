// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Writes the six wave files of the game into `mediaDir`.
void writeSounds(const QString& mediaDir);
