#include "frm_load.h"

#include "shell/wordrop.h"

frmLoad::frmLoad(Wordrop& app) : Form(app.forms), app(app) {}

QWidget* frmLoad::build() { return new QWidget; }
