// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/frm_about.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"

void frmHangman::mnuHelpAbout_Click()
{
    showPaused(app.about());
}
