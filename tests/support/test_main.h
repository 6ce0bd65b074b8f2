// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "common/translations.h"
#include "ui/application.h"

#include <QTest>

// Like QTEST_MAIN, but with the game's own application object, so events are
// dispatched as in the program, and in the language the environment names
// (English unless a test sets LANGUAGE), as the program starts.
#define WORDROP_TEST_MAIN(TestObject)                  \
    int main(int argc, char** argv)                    \
    {                                                  \
        Application app(argc, argv);                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);       \
        installTranslations(qEnvironmentVariable(      \
            "WORDROP_BUILD_DIR"));                     \
        TestObject tc;                                 \
        QTEST_SET_MAIN_SOURCE_PATH                     \
        return QTest::qExec(&tc, argc, argv);          \
    }
