// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QStringView>

// The value of the number at the start of a text: blanks (space, tab, line
// feed) are skipped wherever they occur, then an optional sign and digits with
// at most one decimal point; reading stops at the first character that cannot
// continue the number. No number reads as 0.
double leadingNumber(QStringView text);
