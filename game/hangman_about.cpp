// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frm_about.h"
#include "game/frm_hangman.h"
#include "game/wordrop.h"

void frmHangman::mnuHelpAbout_Click()
{
    showPaused(app.about());
}
