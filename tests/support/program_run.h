// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The built program, run as a player runs it from a terminal with no display
// of any kind: were it to make a window system connection, it would fail.
struct ProgramRun {
    int status = -1;  // -1 when it did not end by itself within 30 seconds
    QByteArray out;
    QByteArray err;
};

inline QString builtProgram()
{
    return qEnvironmentVariable("WORDROP_BUILD_DIR") + QStringLiteral("/wordrop");
}

inline QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Runs `program` (the built game unless another, such as a shell that starts
// it, is named) in `folder`.
inline ProgramRun runWithoutDisplay(const QStringList& arguments, const QString& folder = {},
                                    const QString& program = builtProgram())
{
    QProcess process;
    process.setProcessEnvironment(environmentWithoutDisplay());
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
