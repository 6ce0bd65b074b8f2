#pragma once
#include "ui/form.h"

class Wordrop;

class frmLoad : public Form {
    Q_OBJECT
public:
    explicit frmLoad(Wordrop& app);

protected:
    QWidget* build() override;

private:
    Wordrop& app;
};
