// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/file_name.h"
#include "common/translations.h"
#include "shell/command_line.h"
#include "game/wordrop.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> status = AnswerCommandLine(argc, argv))
        return *status;
    Application application(argc, argv);
    // The player's data folder is named after the program however it was
    // started, and the desktop matches its windows to the installed entry.
    Application::setApplicationName(QStringLiteral("wordrop"));
    Application::setDesktopFileName(QStringLiteral("org.wordrop.wordrop"));
    // The folder's name may not be valid text: it is reached from its bytes.
    const OpenablePath programFolder(ProgramFolder());
    installTranslations(programFolder.path());
    Wordrop game(programFolder.path());
    QObject::connect(&game.forms, &FormSet::lastFormUnloaded, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    return application.run([&] { game.Start(); });
}
