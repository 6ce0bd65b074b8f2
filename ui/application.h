// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QApplication>
#include <exception>
#include <functional>

// The application object: the one place where events are dispatched, so no
// exception ever crosses Qt's event loop. A failure that no guard handled is
// reported and ends the program; End() ends it at once. The program lives
// while a form is loaded, not while a window is visible.
// How many guarded procedures are running within the event being
// dispatched. Each event starts from none: the events a message box's loop
// delivers are not part of the procedure that opened the box.
int& guardsRunning();

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs `start` and then the event loop; a failure in `start` is handled
    // as one in an event would be.
    int run(const std::function<void()>& start);

private:
    [[noreturn]] static void endAfter(std::exception_ptr uncaught);
};
