#include "shell/frm_hangman.h"
#include "shell/wordrop.h"


void frmHangman::StartWord() {}
void frmHangman::EndWord() {}
void frmHangman::cmdLetter_Click(qint16) {}
void frmHangman::cmdGame_Click() {}
void frmHangman::mnuNext_Click() {}
void frmHangman::textDisplay_Click() {}
void frmHangman::mnuGameAbort_Click() {}
void frmHangman::Form_KeyPress(int) {}
