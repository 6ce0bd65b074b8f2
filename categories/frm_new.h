#pragma once
#include "ui/form.h"

class Wordrop;

class frmNew : public Form {
    Q_OBJECT
public:
    explicit frmNew(Wordrop& app);

protected:
    QWidget* build() override;

private:
    Wordrop& app;
};
