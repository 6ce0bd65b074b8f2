// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/form.h"

class Animation;
class Label;
class ProgressBar;
class QListWidget;
class Wordrop;

// The Loading Categories window: reads every word of the categories handed
// over by the New Game dialog into the play list, showing how far it has come.
class frmLoad : public Form {
    Q_OBJECT
public:
    explicit frmLoad(Wordrop& app);

    // The hand-over list: file names of the checked categories, in order.
    // Using it loads the window.
    QListWidget* listCategory();
    // Adds an entry to the hand-over list: the name shown for a category and
    // its file's path as bytes. An entry added by its text alone names the
    // file of that text in the program's Categories folder.
    void handOver(const QString& name, const QByteArray& path);

    // Returns when every category of the hand-over list has been read.
    void LoadCategory();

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

    Wordrop& app;
    QListWidget* listCategory_ = nullptr;
};
