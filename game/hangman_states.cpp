#include "shell/frm_hangman.h"
#include "shell/wordrop.h"


void frmHangman::SwitchState(qint16) {}
void frmHangman::LetterState(qint16) {}
void frmHangman::DisableLetters() {}
void frmHangman::EnableLetters() {}
void frmHangman::ShowPic(qint16) {}
void frmHangman::mnuGame_Click() {}
void frmHangman::mnuGamePause_Click() {}
void frmHangman::mnuGameResume_Click() {}
void frmHangman::mnuGameReset_Click() {}
