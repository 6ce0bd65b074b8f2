// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "game/frm_hangman.h"
#include "game/wordrop.h"

#include <utility>

void frmHangman::mnuGameNew_Click()
{
    if (!showPaused(app.newGame()))
        return;

    // Taken once: the next New Game starts from no choice.
    const ChosenCategories chosen = app.newGame().takeChosen();
    if (chosen.isEmpty())
        return;
    app.game.InitPlayList();
    mnuGameReset_Click();
    SwitchState(StatePaused);
    SwitchState(StateLocked);
    frmLoad& loading = app.loading();
    loading.Show(this);
    // The game may end while the words load (Exit, the close box, the
    // other player leaving): nothing goes on into the closed window.
    if (!loading.LoadCategory(chosen) || !IsLoaded())
        return;
    loading.Unload();
    SwitchState(StateUnlocked);
    SwitchState(StateResume);
    StartWord();
}
