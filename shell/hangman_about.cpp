#include "shell/frm_about.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"
#include "ui/placement.h"

void frmHangman::mnuHelpAbout_Click()
{
    SwitchState(StatePaused);
    frmAbout& about = app.about();
    centreOver(about.Window(), Window());
    about.ShowModal();
    SwitchState(StateResume);
}
