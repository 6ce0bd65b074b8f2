// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/application.h"

// The game's application object, off screen unless a platform is asked for.
// It is made when a benchmark that needs it first runs, not for the whole
// program, so the benchmarks without windows run as they always have. It
// lives until the program ends.
inline void startApplication()
{
    static int argc = 1;
    static char name[] = "wordrop_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new Application(argc, argv);
}
