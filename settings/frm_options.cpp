#include "frm_options.h"

#include "shell/wordrop.h"

frmOptions::frmOptions(Wordrop& app) : Form(app.forms), app(app) {}

QWidget* frmOptions::build() { return new QWidget; }
