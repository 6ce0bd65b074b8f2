// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hang_error.h"

#include "ui/application.h"
#include "ui/form.h"
#include "ui/services.h"

// With a number name, the name follows the number in brackets: 53 and "E" give "Error Number : 53
// (E)". An empty name shows the number alone.
QString ErrorText(qint32 number, const QString& description, const QString& label, const QString& numberName)
{
    QString shown = QString::number(number);
    if (!numberName.isEmpty())
        shown += QStringLiteral(" (%1)").arg(numberName);
    return label + QStringLiteral(" : ") + description + QChar(u'\r') + QStringLiteral("Error Number : ") + shown;
}

// Shows the composed text in an exclamation message box titled "Wordrop Error".
void ReportError(qint32 number, const QString& description, const QString& label, const QString& numberName)
{
    MsgBox(ErrorText(number, description, label, numberName), MsgBoxStyle::Exclamation, QStringLiteral("Wordrop Error"));
}

namespace failure_guard {
// Each guard adds one to guardsRunning while it lives; outer_ keeps the count as it was before
// this guard.
Running::Running() : outer_(guardsRunning()++) {}

Running::~Running()
{
    // Taking the one back in the destructor lowers the count even when a failure unwinds through
    // the guard.
    --guardsRunning();
}

// Reports first, then unloads the window when one is given; a null window is only reported on.
void reportAndClose(const Failure& failure, const QString& label, Form* window)
{
    ReportError(failure.number, failure.description, label);
    if (window)
        window->Unload();
}
}
