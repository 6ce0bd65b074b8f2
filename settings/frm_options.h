// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/form.h"

#include <array>

class Label;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSlider;
class TabStrip;
class FormSet;
class Options;

// The Game Options dialog: time limit, sound and minimum word length, on
// three tabs. It edits the settings in memory only; the store is written when
// the main window closes.
class frmOptions : public Form {
    Q_OBJECT
public:
    frmOptions(FormSet& forms, Options& options);

    // Settings into controls. The Options command runs it again when the
    // dialog is still the one loaded earlier, so it shows the current settings.
    void ShowOptions();

    void tabstripOptions_Click();
    void optionTimeOn_Click();
    void optionTimeOff_Click();
    void optionWordOn_Click();
    void OptionWordOff_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    // Controls, valid while the form is loaded.
    TabStrip* tabstripOptions = nullptr;
    std::array<QFrame*, 3> frameTab{};
    QRadioButton* optionTimeOn = nullptr;
    QRadioButton* optionTimeOff = nullptr;
    QGroupBox* frameTimerOn = nullptr;
    QSlider* sliderTime = nullptr;
    std::array<Label*, 4> labelTime{};
    QRadioButton* optionSoundOn = nullptr;
    QRadioButton* optionSoundOff = nullptr;
    QRadioButton* optionWordOn = nullptr;
    QRadioButton* OptionWordOff = nullptr;
    QGroupBox* frameMinimumLength = nullptr;
    QSlider* sliderWord = nullptr;
    std::array<Label*, 9> labelWord{};
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    QWidget* build() override;
    void Form_Load() override;

private:
    void ApplyOptions();

    Options& options_;
};
