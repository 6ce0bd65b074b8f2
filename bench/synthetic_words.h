// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QStringList>

// Made-up lower-case words, the same for the same seed. Lengths run from 3
// to 15 letters, around 8 on average, much as in a dictionary; a share of
// `longShare` (0 to 1) of them has 10 letters or more.
QStringList syntheticWords(qsizetype count, double longShare = 0.3, quint32 seed = 1);

// A category file of a million synthetic word lines, CR LF ended, declaring
// 1000000 words; written once per run, in a temporary folder.
const QString& millionLineCategory();
