#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"
#include "ui/placement.h"

#include <QListWidget>

void frmHangman::mnuGameNew_Click()
{
    SwitchState(StatePaused);
    frmNew& dialog = app.newGame();
    centreOver(dialog.Window(), Window());
    dialog.ShowModal();
    SwitchState(StateResume);

    frmLoad& loading = app.loading();
    if (loading.listCategory()->count() == 0)
        return;
    app.game.InitPlayList();
    mnuGameReset_Click();
    SwitchState(StatePaused);
    SwitchState(StateLocked);
    centreOver(loading.Window(), Window());
    loading.Show();
    loading.LoadCategory();
    loading.Unload();
    SwitchState(StateUnlocked);
    SwitchState(StateResume);
    StartWord();
}
