// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/frm_hangman.h"
#include "shell/wordrop.h"

#include <QDesktopServices>
#include <QUrl>

// The game has no web site: its home page is the manual shipped beside it.
// Whether the browser opens is not looked at; a failure passes silently.
void frmHangman::mnuHelpWebHome_Click()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(app.AppPath + QStringLiteral("/Help/index.html")));
}
