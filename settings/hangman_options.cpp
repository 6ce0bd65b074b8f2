// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/frm_options.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"
#include "ui/controls.h"

void frmHangman::mnuViewOptions_Click()
{
    frmOptions& dialog = app.optionsDialog();
    SwitchState(StatePaused);
    // Still the dialog loaded earlier: the sound pictures may have changed a setting since.
    if (dialog.IsLoaded())
        dialog.ShowOptions();
    dialog.ShowModal(this);
    if (!IsLoaded())
        return;  // the other player left meanwhile, and this window closed under the dialog
    SwitchState(StateResume);
    showSoundPicture();
}
