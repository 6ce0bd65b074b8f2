#include "shell/frm_about.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"

void frmHangman::mnuHelpAbout_Click()
{
    SwitchState(StatePaused);
    app.about().ShowModal(this);
    if (!IsLoaded())
        return;  // the other player left meanwhile, and this window closed under the dialog
    SwitchState(StateResume);
}
