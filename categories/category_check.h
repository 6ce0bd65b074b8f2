#pragma once
#include "categories/category_file.h"

#include <QStringList>

// For the people who write word lists: prints one line per file, its name,
// then "ok" with the number of words the game would load from it and the
// number it declares, or the first reason it is not a category file. The
// status is 0 when every file is a category file. Needs no display.
int CheckCategoryFiles(const QStringList& paths);

// Why a file is no category file, in the words the checker prints after its
// name, as in "line 1: expected the signature WORDROP, ...".
QString CategoryFaultReason(const CategoryFault& fault);
