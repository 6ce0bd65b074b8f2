// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "accessibility.h"
#include "common/failure.h"
#include "form.h"
#include "services.h"
#include "startup_messages.h"
#include "zoom_style.h"

#include <QFont>
#include <QScopeGuard>

#include <cstdio>
#include <cstdlib>
#include <utility>

// The toolkit reports a display it cannot reach while the base is built, so
// its messages are held from before that.
Application::Application(int& argc, char** argv) : QApplication((holdStartupMessages(argv[0]), argc), argv)
{
    releaseStartupMessages();
    exposeShownControlsOnly();
    // Hidden forms may still be loaded when the last window closes.
    setQuitOnLastWindowClosed(false);
    // The layouts ask for their dialog font by name. Left to the font
    // configuration it becomes a wider face than the captions were sized for.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Over the style the desktop (or -style) chose.
    setStyle(new ZoomStyle(style()->name()));
}

int& guardsRunning()
{
    thread_local int running = 0;
    return running;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const int outer = std::exchange(guardsRunning(), 0);
    const auto restore = qScopeGuard([outer] { guardsRunning() = outer; });
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        endAfter(std::current_exception());
    }
}

int Application::run(const std::function<void()>& start)
{
    try {
        start();
    } catch (...) {
        endAfter(std::current_exception());
    }
    return exec();
}

void Application::endAfter(std::exception_ptr uncaught)
{
    int status = EXIT_FAILURE;
    try {
        std::rethrow_exception(uncaught);
    } catch (const ProgramEnd&) {
        status = EXIT_SUCCESS;
    } catch (const Failure& failure) {
        //: %1 is the failure's number, %2 what it was.
        MsgBox(tr("Run-time error '%1':\n\n%2").arg(QString::number(failure.number), failure.description),
               MsgBoxStyle::OkOnly, applicationName());
    } catch (const std::exception& e) {
        //: %1 is the system's description of the failure.
        MsgBox(tr("Run-time error:\n\n%1").arg(QString::fromLocal8Bit(e.what())),
               MsgBoxStyle::OkOnly, applicationName());
    } catch (...) {
        MsgBox(tr("Run-time error"), MsgBoxStyle::OkOnly, applicationName());
    }
    // Nothing is unloaded and nothing is saved: the program simply stops.
    std::fflush(nullptr);
    std::_Exit(status);
}
