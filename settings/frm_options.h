#pragma once
#include "ui/form.h"

class Wordrop;

class frmOptions : public Form {
    Q_OBJECT
public:
    explicit frmOptions(Wordrop& app);

protected:
    QWidget* build() override;

private:
    Wordrop& app;
};
