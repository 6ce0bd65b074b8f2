// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/frm_options.h"
#include "game/frm_hangman.h"
#include "game/wordrop.h"
#include "ui/controls.h"

void frmHangman::mnuViewOptions_Click()
{
    frmOptions& dialog = app.optionsDialog();
    // Still the dialog loaded earlier: the sound pictures may have changed a setting since.
    if (dialog.IsLoaded())
        dialog.ShowOptions();
    if (showPaused(dialog))
        showSoundPicture();
}
