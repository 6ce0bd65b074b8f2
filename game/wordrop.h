// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/game.h"
#include "multiplayer/multiplayer.h"
#include "session/guest_round.h"
#include "session/round.h"
#include "settings/options.h"
#include "settings/sound.h"
#include "ui/form.h"

#include <QString>
#include <memory>

class frmAbout;
class frmHangman;
class frmLoad;
class frmMulti;
class frmNew;
class frmOptions;
class frmSplash;

// One complete game: its modules and its windows. Nothing of it is global, so
// a test can run two games in one process.
class Wordrop {
public:
    // appPath is the program's folder, as Qt's file classes can open it (an
    // OpenablePath where its name is not valid text): Categories, Media and
    // Help are found there.
    explicit Wordrop(QString appPath);
    ~Wordrop();
    Wordrop(const Wordrop&) = delete;
    Wordrop& operator=(const Wordrop&) = delete;

    // Loads the splash window, which brings up everything else.
    void Start();

    const QString AppPath;
    // The player's own data folder, named after the application: the
    // program's folder may be read-only, so their own category files are kept
    // in its Categories.
    const QString DataPath;
    FormSet forms;
    Game game;
    // Whose turn it is, who starts the next word, the scores.
    Turns turns;
    // The round of this side: the host's or a player alone's, or a guest's.
    Round round{game, turns};
    GuestRound guestRound;
    Options options;
    Multiplayer multiplayer;
    Sound sound;

    frmSplash& splash() { return *splash_; }
    frmNew& newGame() { return *newGame_; }
    frmHangman& hangman() { return *hangman_; }
    frmOptions& optionsDialog() { return *optionsDialog_; }
    frmLoad& loading() { return *loading_; }
    frmAbout& about() { return *about_; }
    frmMulti& multi() { return *multi_; }

private:
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<frmNew> newGame_;
    std::unique_ptr<frmHangman> hangman_;
    std::unique_ptr<frmOptions> optionsDialog_;
    std::unique_ptr<frmLoad> loading_;
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<frmMulti> multi_;
};
