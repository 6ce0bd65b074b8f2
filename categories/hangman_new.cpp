#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"

#include <QListWidget>

void frmHangman::mnuGameNew_Click()
{
    if (!showPaused(app.newGame()))
        return;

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
