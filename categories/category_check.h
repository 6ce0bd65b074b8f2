// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "categories/category_file.h"

#include <QByteArray>
#include <QList>

// For the people who write word lists: prints one line per file, its name,
// then "ok" with the number of words the game would load from it and the
// number it declares, or the first reason it is not a category file. The
// status is 0 when every file is a category file. Needs no display. Paths are
// native, as the command line gives them: bytes that need not be valid text.
// Names are printed as given, but for control characters, written as \x1b
// and the like, and a backslash, written as \\.
int CheckCategoryFiles(const QList<QByteArray>& paths);

// Why a file is no category file, in the words the checker prints after its
// name, as in "line 1: expected the signature WORDROP, ...".
QString CategoryFaultReason(const CategoryFault& fault);
