#include "options.h"
#include "ui/form.h"

void Options::LoadSettings(Form&) {}
void Options::SaveSettings(Form&) {}
