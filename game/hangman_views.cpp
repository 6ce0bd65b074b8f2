// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frm_hangman.h"
#include "game/wordrop.h"
#include "ui/controls.h"
#include "ui/services.h"
#include "ui/zoom.h"

#include <QAction>
#include <QMainWindow>

namespace {
// The views' heights count a title bar and a menu bar of 690 twips (46
// pixels); the window system and the toolkit draw those, so a view sets the
// height of the client area below them.
constexpr int TitleAndMenu = 690;

struct View {
    int height;      // of the whole window, in twips
    int displayTop;  // of textDisplay, in twips
    bool nextItem;   // the menu bar's "&Next" stands in for the Next button out of view
};
constexpr View Views[] = {
    {frmHangman::StandardHeight, 960, false},  // standard: everything
    {2985, 960, true},   // compact: the letters, the word and the status bar
    {2010, 0, true},     // minimal: the word over the letters, and the status bar
};
}

// Only the height, the word display's top, the marks and "&Next" change;
// every other control keeps its place, and what falls below the new bottom
// edge is simply out of view.
void frmHangman::mnuViewWindow_Click(qint16 Index)
{
    if (mnuViewWindow[Index]->isChecked())
        return;
    for (QAction* item : mnuViewWindow)
        item->setChecked(false);
    const View& view = Views[Index];
    fixClientHeight(static_cast<QMainWindow*>(Window()), view.height - TitleAndMenu);
    Zoom::setTop(textDisplay, view.displayTop);
    mnuViewWindow[Index]->setChecked(true);
    mnuNext->setVisible(view.nextItem);
}

void frmHangman::fixViewHeight()
{
    for (int i = 0; i < 3; ++i) {
        if (mnuViewWindow[i]->isChecked())
            fixClientHeight(static_cast<QMainWindow*>(Window()), Views[i].height - TitleAndMenu);
    }
}

void frmHangman::mnuEdit_Click()
{
    mnuEditCopy->setEnabled(textDisplay->SelLength() > 0);
}

void frmHangman::mnuEditCopy_Click()
{
    ClipboardSetText(textDisplay->SelText());
}

// Muting stops the sound that plays; unmuting plays nothing.
void frmHangman::imgSoundOff_Click()
{
    app.sound.PlaySoundEffect(SoundEffect::Stop);
    app.options.SoundOn = false;
    showSoundPicture();
}

void frmHangman::imgSoundOn_Click()
{
    app.options.SoundOn = true;
    showSoundPicture();
}
