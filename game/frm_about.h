// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/form.h"

#include <QStringList>

class Label;
class Timer;
class Wordrop;

// The About box: the title, the author and one contributor at a time over the
// title artwork, with the about music looping while it is open. A click
// anywhere in it closes it.
class frmAbout : public Form {
    Q_OBJECT
public:
    explicit frmAbout(Wordrop& app);

    void timerCredits_Timer();

    // Controls, valid while the form is loaded.
    Label* labelTitle = nullptr;
    Label* labelBy = nullptr;
    Label* labelKestrin = nullptr;
    Label* labelThanks = nullptr;
    Label* labelContributors = nullptr;
    Timer* timerCredits = nullptr;

    // The contributor names, sorted. The list is never shown, so it is no
    // widget: nothing offers it to assistive technology.
    const QStringList listContributors;

protected:
    QWidget* build() override;
    void Form_Load() override;
    void Form_Unload() override;
    // Every label passes its click on to here, through the window click.
    void Form_Click() override;

private:
    Wordrop& app;
    // Kept across openings: the credits go on from the last name shown.
    qint16 creditIndex_ = 0;
};
