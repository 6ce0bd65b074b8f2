// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "categories/chosen_category.h"
#include "ui/form.h"

class Animation;
class Label;
class ProgressBar;
class FormSet;
class Game;

// The Loading Categories window: reads every word of the categories chosen
// in the New Game dialog into the play list, showing how far it has come.
class frmLoad : public Form {
    Q_OBJECT
public:
    // Plays its clip from `appPath`'s Media and reads the words into `game`.
    frmLoad(FormSet& forms, QString appPath, Game& game);

    // Reads every category of `chosen`, in order. Events run after every
    // line and every piece read, so the game may end meanwhile: then this
    // window is unloaded, the reading stops, and the result is false.
    [[nodiscard]] bool LoadCategory(const ChosenCategories& chosen);

    // Controls, valid while the form is loaded.
    Animation* animationLoad = nullptr;
    Label* labelCategory = nullptr;
    ProgressBar* progbarCategory = nullptr;
    Label* labelWord = nullptr;
    ProgressBar* progbarWord = nullptr;

protected:
    QWidget* build() override;
    void Form_Load() override;

private:
    void readCategory(const QString& path);
    void letEventsRun();

    const QString appPath_;
    Game& game_;
};
