#include "shell/frm_hangman.h"
#include "shell/wordrop.h"


void frmHangman::Form_Load() {}
void frmHangman::Form_Unload() {}
void frmHangman::mnuGameExit_Click() {}
