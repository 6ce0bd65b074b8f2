#include "shell/wordrop.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    Application application(argc, argv);
    Wordrop game(Application::applicationDirPath());
    QObject::connect(&game.forms, &FormSet::lastFormUnloaded, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    return application.run([&] { game.Start(); });
}
