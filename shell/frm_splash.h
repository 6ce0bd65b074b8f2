/*
 * Declares the splash form, which keeps the game object it belongs to.
 */
#pragma once
#include "ui/form.h"

class Wordrop;

class frmSplash : public Form {
    Q_OBJECT
public:
    explicit frmSplash(Wordrop& app);

protected:
    QWidget* build() override;

private:
    Wordrop& app;
};
