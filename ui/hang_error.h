// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "common/failure.h"

#include <QString>

class Form;

// The failure box: the label, " : ", the description, a carriage return,
// "Error Number : " and the number. Numbers beyond 16 bits are shown in full.
// A name or description given for the number follows it in brackets, for numbers that read
// wrongly alone (a refused connection is socket error 0).
void ReportError(qint32 number, const QString& description, const QString& label,
                 const QString& numberName = {});
// The text of that box, and its title.
QString ErrorText(qint32 number, const QString& description, const QString& label, const QString& numberName = {});
QString ErrorBoxTitle();
// The label of the failures of the link to the other player.
QString ConnectionErrorLabel();

// Runs the body of a procedure that guards itself: a failure abandons the
// body, is reported with the label, and then closes `window` (when given).
//
// Such procedures also call one another. When an inner one has closed its
// window, the outer ones are abandoned too instead of running on into the
// closed window; the outermost of the event then ends quietly.
template <typename Body>
void runOrReportAndClose(const QString& label, Form* window, Body&& body);

namespace failure_guard {
// Thrown on from an inner procedure whose failure closed a window.
struct WindowClosed {};
// Counts the guarded procedures running in the event being dispatched.
class Running {
public:
    Running();
    ~Running();
    bool nested() const { return outer_ > 0; }

private:
    int outer_;
};
void reportAndClose(const Failure& failure, const QString& label, Form* window);
}

template <typename Body>
void runOrReportAndClose(const QString& label, Form* window, Body&& body)
{
    const failure_guard::Running running;
    try {
        body();
    } catch (const Failure& failure) {
        failure_guard::reportAndClose(failure, label, window);
        if (window && running.nested())
            throw failure_guard::WindowClosed{};
    } catch (const failure_guard::WindowClosed&) {
        if (running.nested())
            throw;
    }
}
