/*
 * Splash form, built on the game's form set; its widget is empty.
 */
#include "frm_splash.h"

#include "shell/wordrop.h"

frmSplash::frmSplash(Wordrop& app) : Form(app.forms), app(app) {}

QWidget* frmSplash::build() { return new QWidget; }
