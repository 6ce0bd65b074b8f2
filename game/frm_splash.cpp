// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_splash.h"

#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "settings/frm_options.h"
#include "game/frm_hangman.h"
#include "game/wordrop.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/zoom.h"

#include <QGuiApplication>
#include <QScreen>

frmSplash::frmSplash(Wordrop& app) : Form(app.forms), app(app) {}

QWidget* frmSplash::build()
{
    auto* window = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    window->setFixedSize(Zoom::pixels(6000), Zoom::pixels(4500));
    window->move(QGuiApplication::primaryScreen()->geometry().center() - window->rect().center());
    imgSplash = new Label(window);
    imgSplash->setGeometry(window->rect());
    showPicture(imgSplash, QStringLiteral(":/pictures/splash.png"));
    // Written over the band the picture leaves for it, so that it reads in
    // the player's language and stays sharp at any density.
    labelTagline = new Label(window);
    Zoom::place(labelTagline, 0, 4050, 6000, 330);
    labelTagline->setAlignment(Qt::AlignCenter);
    Zoom::setFont(labelTagline, sansSerif(9.75));
    setColours(labelTagline, QColor(170, 190, 230));
    //: The splash picture's tagline, under the game's name.
    labelTagline->SetCaption(tr("Guess the word, letter by letter"));
    timerSplash = new Timer(window);
    timerSplash->SetInterval(1000);
    connect(timerSplash, &Timer::Fired, this, &frmSplash::timerSplash_Timer);
    return window;
}

void frmSplash::Form_Load()
{
    ticks_ = 0;
    Show();
    Refresh();
    app.newGame().Load();
    app.hangman().Load();
    app.optionsDialog().Load();
    app.loading().Load();
    // The ticks count from here: a message box shown while the windows load
    // runs events, and must not close the splash and show the main window of
    // a program that is about to end.
    timerSplash->SetEnabled(true);
}

void frmSplash::timerSplash_Timer()
{
    ++ticks_;
    if (ticks_ == 2)
        Unload();
}

void frmSplash::Form_Unload()
{
    app.hangman().Show();
}
