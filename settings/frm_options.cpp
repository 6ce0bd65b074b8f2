// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_options.h"

#include "settings/options.h"
#include "ui/controls.h"
#include "ui/dialog_window.h"
#include "ui/tab_strip.h"
#include "ui/zoom.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>

namespace {
// The sliders' ranges, in seconds and in characters, and the value each shows as laid out, before
// ShowOptions moves it.
constexpr int TimeMin = 30, TimeMax = 120, TimeLaidOut = 60;
constexpr int WordMin = 2, WordMax = 10, WordLaidOut = 6;

// The rectangle's fields are twips passed on to Zoom::place, not pixels.
QRadioButton* optionButton(const QString& caption, QWidget* page, QRect twips)
{
    auto* button = new QRadioButton(caption, page);
    Zoom::place(button, twips.x(), twips.y(), twips.width(), twips.height());
    return button;
}

// The slider spans its group box at `top` twips. Arrow keys move it by smallStep and page keys by
// largeStep, with ticks drawn below every tickEvery; for the time slider that is 5, 10 and ticks
// at 30, 40 … 120.
QSlider* slider(QWidget* frame, int top, int min, int max, int smallStep, int largeStep, int tickEvery,
                int value)
{
    auto* s = new QSlider(Qt::Horizontal, frame);
    Zoom::place(s, 480, top, 5055, 630);
    s->setRange(min, max);
    s->setSingleStep(smallStep);
    s->setPageStep(largeStep);
    s->setTickInterval(tickEvery);
    s->setTickPosition(QSlider::TicksBelow);
    s->setValue(value);
    return s;
}

// An option button's Click: it becomes the selected one, by the player or by code.
void onClick(QRadioButton* button, frmOptions* form, void (frmOptions::*handler)())
{
    // toggled fires for the button turning off as well as for the one turning on. Only the `on`
    // edge calls the handler, so each change of selection runs one handler, whether the player
    // clicks or code calls setChecked(true).
    QObject::connect(button, &QRadioButton::toggled, form, [form, handler](bool on) {
        if (on)
            (form->*handler)();
    });
}

// The labels sit in one row at a fixed top, below the slider's ticks.
Label* tickLabel(const QString& caption, QWidget* frame, int left)
{
    auto* label = new Label(frame);
    Zoom::place(label, left, 1320, 495, 255);
    label->SetCaption(caption);
    return label;
}
}

frmOptions::frmOptions(FormSet& forms, Options& options) : Form(forms), options_(options) {}

QWidget* frmOptions::build()
{
    auto* window = new DialogWindow(tr("Game Options"), 7575, 5745, true);

    // The tab strip: the tabs along its top, the pages' panel below them.
    const QRect strip = Zoom::rect(120, 120, 7335, 5055);
    tabstripOptions = new TabStrip(window);
    tabstripOptions->setExpanding(false);
    tabstripOptions->setDrawBase(false);
    for (const QString& caption : {tr("Time Check"), tr("Sound"), tr("Minimum Word Length")})
        tabstripOptions->addTab(caption);
    tabstripOptions->move(strip.topLeft());
    // The strip takes the full width but only its own height; the panel fills the rest.
    tabstripOptions->resize(strip.width(), tabstripOptions->sizeHint().height());
    auto* panel = new QFrame(window);
    panel->setFrameShape(QFrame::StyledPanel);
    // The panel starts one pixel above the tabs' bottom edge, so the tabs meet its frame. lower()
    // puts it behind the strip and the pages so it draws beneath them.
    panel->setGeometry(strip.adjusted(0, tabstripOptions->height() - 1, 0, 0));
    panel->lower();

    // The three pages share one area; tabstripOptions_Click shows one at a time.
    for (QFrame*& page : frameTab) {
        page = new QFrame(window);
        Zoom::place(page, 360, 600, 6855, 4335);
    }

    //: On and Off choose whether the tab's option is used, on each of the three tabs.
    optionTimeOn = optionButton(tr("On"), frameTab[0], {480, 360, 1935, 495});
    optionTimeOff = optionButton(tr("Off"), frameTab[0], {480, 960, 1935, 495});
    frameTimerOn = new QGroupBox(tr("Set Time Limit (seconds)"), frameTab[0]);
    Zoom::place(frameTimerOn, 480, 1800, 5895, 2295);
    sliderTime = slider(frameTimerOn, 600, TimeMin, TimeMax, 5, 10, 10, TimeLaidOut);
    const int timeTick[] = {30, 60, 90, 120};
    const int timeTickLeft[] = {600, 2160, 3720, 5160};
    // There are four labels, under the ticks at 30, 60, 90 and 120 seconds.
    for (int i = 0; i < 4; ++i)
        labelTime[i] = tickLabel(QString::number(timeTick[i]), frameTimerOn, timeTickLeft[i]);

    optionSoundOn = optionButton(tr("On"), frameTab[1], {480, 360, 1455, 495});
    optionSoundOff = optionButton(tr("Off"), frameTab[1], {480, 960, 1575, 615});

    optionWordOn = optionButton(tr("On"), frameTab[2], {480, 360, 1935, 495});
    OptionWordOff = optionButton(tr("Off"), frameTab[2], {480, 960, 1935, 495});
    frameMinimumLength = new QGroupBox(tr("Set Minimum Word Length"), frameTab[2]);
    Zoom::place(frameMinimumLength, 480, 1800, 5895, 2295);
    sliderWord = slider(frameMinimumLength, 720, WordMin, WordMax, 1, 1, 1, WordLaidOut);
    // There are nine labels, 2 through 10, placed 585 twips apart: label i sits at 600 + 585·i, so
    // "10" (i = 8) sits at 5280.
    for (int i = 0; i < 9; ++i)
        labelWord[i] = tickLabel(QString::number(WordMin + i), frameMinimumLength, 600 + 585 * i);

    cmdOk = new QPushButton(tr("Ok"), window);
    Zoom::place(cmdOk, 4680, 5280, 1215, 375);
    cmdCancel = new QPushButton(tr("Cancel"), window);
    Zoom::place(cmdCancel, 6240, 5280, 1215, 375);
    cmdOk->setDefault(true);
    window->setCancelButton(cmdCancel);

    // As laid out: first tab, time and word length off, sound on.
    frameTab[1]->hide();
    frameTab[2]->hide();
    optionTimeOff->setChecked(true);
    optionSoundOn->setChecked(true);
    OptionWordOff->setChecked(true);
    frameTimerOn->setEnabled(false);
    frameMinimumLength->setEnabled(false);

    // The connections come after the initial setChecked calls, so laying out the dialog runs no
    // click handler.
    connect(tabstripOptions, &TabStrip::Click, this, &frmOptions::tabstripOptions_Click);
    onClick(optionTimeOn, this, &frmOptions::optionTimeOn_Click);
    onClick(optionTimeOff, this, &frmOptions::optionTimeOff_Click);
    onClick(optionWordOn, this, &frmOptions::optionWordOn_Click);
    onClick(OptionWordOff, this, &frmOptions::OptionWordOff_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmOptions::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    return window;
}

void frmOptions::Form_Load()
{
    ShowOptions();
}

void frmOptions::ShowOptions()
{
    // Load() comes first so that the controls, valid only while the form is loaded, exist before
    // they are set.
    Load();
    const Options& o = options_;
    // A hand-edited store can hold values the sliders cannot show; they show
    // the nearest end of their range instead.
    if (o.TimeCheck != 0) {
        optionTimeOn->setChecked(true);
        frameTimerOn->setEnabled(true);
        sliderTime->setValue(std::clamp<int>(o.TimeCheck, TimeMin, TimeMax));
    } else {
        optionTimeOff->setChecked(true);
        frameTimerOn->setEnabled(false);
    }
    if (o.MinWordLength != 0) {
        optionWordOn->setChecked(true);
        frameMinimumLength->setEnabled(true);
        sliderWord->setValue(std::clamp<int>(o.MinWordLength, WordMin, WordMax));
    } else {
        OptionWordOff->setChecked(true);
        frameMinimumLength->setEnabled(false);
    }
    (o.SoundOn ? optionSoundOn : optionSoundOff)->setChecked(true);
}

void frmOptions::ApplyOptions()
{
    Options& o = options_;
    // Off stores 0, and On stores the slider value, which is never below 30. A limit chosen here
    // therefore never reads back as Off; the same holds for the word slider, whose minimum is 2.
    o.TimeCheck = optionTimeOff->isChecked() ? 0 : static_cast<qint16>(sliderTime->value());
    // Sound counts as on unless Off is checked.
    o.SoundOn = !optionSoundOff->isChecked();
    o.MinWordLength = OptionWordOff->isChecked() ? 0 : static_cast<qint16>(sliderWord->value());
}

void frmOptions::tabstripOptions_Click()
{
    // SelectedIndex counts from 1, so tab i + 1 shows frameTab[i] and hides the others.
    for (int i = 0; i < tabstripOptions->TabCount(); ++i)
        frameTab[i]->setVisible(tabstripOptions->SelectedIndex() == i + 1);
}

void frmOptions::optionTimeOn_Click()
{
    // Both the On and the Off handlers read optionTimeOn, so whichever one fires, the group box
    // follows the On button.
    frameTimerOn->setEnabled(optionTimeOn->isChecked());
}

void frmOptions::optionTimeOff_Click()
{
    frameTimerOn->setEnabled(optionTimeOn->isChecked());
}

void frmOptions::optionWordOn_Click()
{
    frameMinimumLength->setEnabled(optionWordOn->isChecked());
}

void frmOptions::OptionWordOff_Click()
{
    frameMinimumLength->setEnabled(optionWordOn->isChecked());
}

void frmOptions::cmdOk_Click()
{
    // Only Ok writes the controls into options_, and only in memory.
    ApplyOptions();
    Unload();
}

void frmOptions::cmdCancel_Click()
{
    // Cancel leaves options_ as it was; the next ShowOptions resets the controls from it.
    Unload();
}
