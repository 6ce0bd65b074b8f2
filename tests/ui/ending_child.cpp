// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small program run by test_program_end: one scenario of how the program
// ends, named by its argument. What happens is printed on standard output; a
// message box is answered with OK after its title and text are printed.
#include "common/failure.h"
#include "probe_form.h"
#include "ui/hang_error.h"
#include "tests/support/modal.h"
#include "ui/application.h"

#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace {

void say(const QString& line)
{
    // Flushes after each line so that lines already printed reach standard output even when a
    // later throw or End stops the program.
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

}

int main(int argc, char** argv)
{
    Application app(argc, argv);
    // With no argument the scenario is empty, falls to "unknown scenario" and the program returns
    // 2.
    const QByteArray scenario = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    FormSet forms;
    ProbeForm form(forms);
    ProbeForm hidden(forms);
    QWidget plainWindow;
    form.onUnload = [] { say(QStringLiteral("Form_Unload")); };
    // Queued, so quitting is posted to the event loop rather than run inside the unload that emits
    // the signal.
    QObject::connect(&forms, &FormSet::lastFormUnloaded, &app, &QApplication::quit, Qt::QueuedConnection);
    // The handler prints the modal's title and, for a QMessageBox, its text, then presses OK.
    answerNextModal(nullptr, [](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        say(QStringLiteral("box: ") + modal->windowTitle() + u'|' + (box ? box->text() : QString()));
        pressButton(modal, QStringLiteral("OK"));
    });

    std::function<void()> start;
    if (scenario == "failure-in-event") {
        start = [&] {
            form.Show();
            QTimer::singleShot(0, [] {
                // Thrown from a timer callback, so it happens while the event loop is running,
                // unlike "failure-at-start", which throws inside start.
                throw Failure(11, QStringLiteral("Division by zero"));
            });
        };
    } else if (scenario == "failure-at-start") {
        start = [&] {
            form.Show();
            throw Failure(11, QStringLiteral("Division by zero"));
        };
    } else if (scenario == "end") {
        start = [&] {
            form.Show();
            QTimer::singleShot(0, [&] {
                runOrReportAndClose(QStringLiteral("Error"), &form, [] { End(); });
                // Printed only if control comes back here after End.
                say(QStringLiteral("after End"));
            });
        };
    } else if (scenario == "last-form") {
        start = [&] {
            // hidden is loaded but never shown, so closing the two visible windows must not end
            // the program; at 200 ms "still running" is printed and unloading hidden, the last
            // form, raises lastFormUnloaded.
            hidden.Load();
            form.Show();
            plainWindow.show();
            QTimer::singleShot(0, [&] {
                form.Window()->close();
                plainWindow.close();
            });
            QTimer::singleShot(200, [&] {
                say(QStringLiteral("still running"));
                hidden.Unload();
            });
        };
    } else {
        say(QStringLiteral("unknown scenario"));
        return 2;
    }
    // "event loop ended" is printed only once run has returned.
    const int status = app.run(start);
    say(QStringLiteral("event loop ended"));
    return status;
}
