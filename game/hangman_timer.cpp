#include "shell/frm_hangman.h"
#include "shell/wordrop.h"


void frmHangman::timerHang_Timer() {}
void frmHangman::imgTimer_Click() {}
