// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/form.h"

class Label;
class Timer;
class Wordrop;

// The splash window: on screen while the other windows load, it closes at its
// second timer tick and shows the main window.
class frmSplash : public Form {
    Q_OBJECT
public:
    explicit frmSplash(Wordrop& app);

    void timerSplash_Timer();

    // Controls, valid while the form is loaded.
    Label* imgSplash = nullptr;
    Label* labelTagline = nullptr;
    Timer* timerSplash = nullptr;

protected:
    QWidget* build() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    Wordrop& app;
    qint16 ticks_ = 0;
};
