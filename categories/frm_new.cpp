#include "frm_new.h"

#include "shell/wordrop.h"

frmNew::frmNew(Wordrop& app) : Form(app.forms), app(app) {}

QWidget* frmNew::build() { return new QWidget; }
