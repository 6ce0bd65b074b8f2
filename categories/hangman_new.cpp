#include "shell/frm_hangman.h"
#include "shell/wordrop.h"


void frmHangman::mnuGameNew_Click() {}
