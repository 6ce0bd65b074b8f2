// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/file_name.h"
#include "game/frm_hangman.h"
#include "game/help_page.h"
#include "game/wordrop.h"
#include "ui/services.h"

#include <QFile>
#include <QLocale>

// The game has no web site: its home page is the manual shipped beside it,
// in the player's language when it is there in that language.
void frmHangman::mnuHelpWebHome_Click()
{
    // The browser is another program: the program's folder may be reached
    // through this process's own link to it, which means nothing there.
    const QString page = helpPagePath(app.AppPath, QLocale::system().uiLanguages());
    OpenFile(RealPath(QFile::encodeName(page)), productCaption());
}
