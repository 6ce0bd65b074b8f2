#include "shell/frm_about.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"

void frmHangman::mnuHelpAbout_Click()
{
    showPaused(app.about());
}
