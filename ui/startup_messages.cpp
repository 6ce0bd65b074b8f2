// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup_messages.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {
// One message kept back until release; the category is copied into a QByteArray so that it is
// still readable when the message is replayed later.
struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QByteArray programName;
QtMessageHandler toolkitHandler = nullptr;
QList<Held> held;

// Keeps every non-fatal message in the order it came. A fatal message is taken as the toolkit
// failing to reach a display: one line goes to stderr and the process ends at once, dropping the
// held messages.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.append({type, context.category, text});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        std::fprintf(stderr, "%s: no display found (set DISPLAY)\n", programName.constData());
    else
        std::fprintf(stderr, "%s: cannot open display %s\n", programName.constData(), display.constData());
    // _Exit ends the process without running exit handlers and without going back to the toolkit's
    // abort path.
    std::_Exit(EXIT_FAILURE);
}
}

void holdStartupMessages(const char* program)
{
    // Only the last path part is printed, e.g. "/usr/local/bin/game" gives "game".
    programName = QFileInfo(QString::fromLocal8Bit(program)).fileName().toLocal8Bit();
    // The handler in place before is kept so that release can restore it.
    toolkitHandler = qInstallMessageHandler(holdMessage);
}

void releaseStartupMessages()
{
    // Restored before the replay so the held messages reach the toolkit's handler rather than
    // being held again.
    qInstallMessageHandler(toolkitHandler);
    for (const Held& message : std::as_const(held)) {
        // Only the category survives the replay; file, line and function are left empty.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
