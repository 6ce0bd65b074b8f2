// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"

#include <QListWidget>

void frmHangman::mnuGameNew_Click()
{
    SwitchState(StatePaused);
    app.newGame().ShowModal(this);
    if (!IsLoaded())
        return;  // the other player left meanwhile, and this window closed under the dialog
    SwitchState(StateResume);

    frmLoad& loading = app.loading();
    if (loading.listCategory()->count() == 0)
        return;
    app.game.InitPlayList();
    mnuGameReset_Click();
    SwitchState(StatePaused);
    SwitchState(StateLocked);
    loading.Show(this);
    loading.LoadCategory();
    loading.Unload();
    SwitchState(StateUnlocked);
    SwitchState(StateResume);
    StartWord();
}
