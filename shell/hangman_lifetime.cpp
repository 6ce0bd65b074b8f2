// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "multiplayer/frm_multi.h"
#include "settings/frm_options.h"
#include "shell/frm_about.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"
#include "ui/services.h"

// Loads the stored position, with the current one passed in, and applies only the coordinates that
// come back; the state starts as idle.
void frmHangman::Form_Load()
{
    const StoredPosition stored = app.options.LoadSettings({Left(), Top()});
    if (stored.top)
        SetTop(*stored.top);
    if (stored.left)
        SetLeft(*stored.left);
    // A position stored on a larger screen is brought back, one axis at a time.
    const QSize screen = ScreenSizeTwips();
    // A top below the screen is re-centred: a screen 9000 twips high and a window 3000 high give a
    // top of 3000.
    if (Top() > screen.height())
        SetTop((screen.height() - Height()) / 2);
    if (Left() > screen.width())
        SetLeft((screen.width() - Width()) / 2);
    SwitchState(StateIdle);
}

// Saves the position first, then unloads the five other forms reached through the game object.
void frmHangman::Form_Unload()
{
    app.options.SaveSettings({Left(), Top()});
    app.newGame().Unload();
    app.optionsDialog().Unload();
    app.loading().Unload();
    app.about().Unload();
    app.multi().Unload();
}

// Exit only unloads this form; the application quits once the form set reports its last form
// unloaded.
void frmHangman::mnuGameExit_Click()
{
    Unload();
}
