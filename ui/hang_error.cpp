// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hang_error.h"

#include "ui/application.h"
#include "ui/form.h"
#include "ui/services.h"

#include <QCoreApplication>

QString ErrorText(qint32 number, const QString& description, const QString& label, const QString& numberName)
{
    QString shown = QString::number(number);
    if (!numberName.isEmpty())
        shown += QStringLiteral(" (%1)").arg(numberName);
    //: %1 says where the failure came from (as "Connection Error"), %2 what it was.
    const QString what = QCoreApplication::translate("ErrorReport", "%1 : %2").arg(label, description);
    //: %1 is the failure's number, perhaps followed by what it means in brackets.
    const QString which = QCoreApplication::translate("ErrorReport", "Error Number : %1").arg(shown);
    return what + QChar(u'\r') + which;
}

QString ErrorBoxTitle()
{
    return QCoreApplication::translate("ErrorReport", "Wordrop Error");
}

QString ConnectionErrorLabel()
{
    //: Where a failure came from, shown before it in the error box.
    return QCoreApplication::translate("ErrorReport", "Connection Error");
}

void ReportError(qint32 number, const QString& description, const QString& label, const QString& numberName)
{
    MsgBox(ErrorText(number, description, label, numberName), MsgBoxStyle::Exclamation, ErrorBoxTitle());
}

namespace failure_guard {
Running::Running() : outer_(guardsRunning()++) {}

Running::~Running()
{
    --guardsRunning();
}

void reportAndClose(const Failure& failure, const QString& label, Form* window)
{
    ReportError(failure.number, failure.description, label);
    if (window)
        window->Unload();
}
}
