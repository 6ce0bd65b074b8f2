/*
 * Main game window, built as a bare main window; its status text is always empty and setting it
 * does nothing.
 */
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"

#include <QMainWindow>


frmHangman::frmHangman(Wordrop& app) : Form(app.forms), app(app) {}

QWidget* frmHangman::build() { return new QMainWindow; }
QString frmHangman::StatusText() const { return {}; }
void frmHangman::SetStatusText(const QString&) {}
