#include "settings/frm_options.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"
#include "ui/controls.h"
#include "ui/placement.h"

void frmHangman::mnuViewOptions_Click()
{
    frmOptions& dialog = app.optionsDialog();
    SwitchState(StatePaused);
    // Still the dialog loaded earlier: the sound pictures may have changed a setting since.
    if (dialog.IsLoaded())
        dialog.ShowOptions();
    centreOver(dialog.Window(), Window());
    dialog.ShowModal();
    SwitchState(StateResume);
    showSoundPicture();
}
