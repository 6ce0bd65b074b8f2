#include "application.h"

#include "common/failure.h"
#include "form.h"
#include "services.h"

#include <cstdio>
#include <cstdlib>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramEnd&) {
    } catch (const Failure& failure) {
        MsgBox(QStringLiteral("Run-time error '%1':\n\n%2").arg(failure.number).arg(failure.description),
               MsgBoxStyle::OkOnly, applicationName());
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Run-time error:\n\n%1").arg(QString::fromLocal8Bit(e.what())),
               MsgBoxStyle::OkOnly, applicationName());
    }
    // Nothing is unloaded and nothing is saved: the program simply stops.
    std::fflush(nullptr);
    std::_Exit(0);
}
