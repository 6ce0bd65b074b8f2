#include "categories/category_check.h"
#include "common/file_name.h"
#include "shell/wordrop.h"
#include "ui/application.h"

#include <QCoreApplication>
#include <string_view>

int main(int argc, char** argv)
{
    // Checking word lists opens no window: it is settled before anything
    // looks for a display.
    if (argc > 1 && std::string_view(argv[1]) == "--check") {
        QCoreApplication core(argc, argv);
        return CheckCategoryFiles(QCoreApplication::arguments().mid(2));
    }
    Application application(argc, argv);
    // The player's data folder is named after the program however it was
    // started, and the desktop matches its windows to the installed entry.
    Application::setApplicationName(QStringLiteral("wordrop"));
    Application::setDesktopFileName(QStringLiteral("org.wordrop.wordrop"));
    // The folder's name may not be valid text: it is reached from its bytes.
    const OpenablePath programFolder(ProgramFolder());
    Wordrop game(programFolder.path());
    QObject::connect(&game.forms, &FormSet::lastFormUnloaded, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    return application.run([&] { game.Start(); });
}
