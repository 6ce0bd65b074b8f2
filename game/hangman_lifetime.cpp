// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "multiplayer/frm_multi.h"
#include "settings/frm_options.h"
#include "game/frm_about.h"
#include "game/frm_hangman.h"
#include "game/wordrop.h"
#include "ui/after_show.h"
#include "ui/services.h"

#include <algorithm>
#include <utility>

namespace {
// Where the window starts along one axis of the screen, all in twips. A
// position that leaves the window wholly off the screen (stored on a larger
// one, say) puts it in the middle; one that leaves it partly off, as a small
// view stored near the bottom does once the window opens in the standard
// view, moves it just far enough to show it whole. On a screen too small for
// it, its top or left edge shows.
int onScreen(qint64 position, int size, int screen)
{
    if (position > screen || position + size < 0)
        position = (screen - size) / 2;
    return static_cast<int>(std::max<qint64>(0, std::min<qint64>(position, screen - size)));
}
}

void frmHangman::Form_Load()
{
    const StoredPosition stored = app.options.LoadSettings({Left(), Top()});
    // Said once, when the window first shows: the splash is in front until then.
    if (const QString store = app.options.UnusableStore(); !store.isEmpty()) {
        callAfterEachShow(Window(), [this, store, told = false]() mutable {
            if (std::exchange(told, true))
                return;
            //: %1 is the path of the settings file.
            const QString text = tr("%1 is not a regular file, so the game cannot keep its settings there. It starts "
                                    "with the default settings and will not save any changes.")
                                     .arg(store);
            MsgBox(text, MsgBoxStyle::Exclamation, productCaption());
        });
    }
    const QSize screen = ScreenSizeTwips();
    // Every run starts in the standard view.
    SetTop(onScreen(stored.top.value_or(Top()), std::max(Height(), StandardHeight), screen.height()));
    SetLeft(onScreen(stored.left.value_or(Left()), Width(), screen.width()));
    app.round.idle();
}

// The settings are saved before anything goes. The other player is then
// told by the connection closing, and nothing is sent after it.
void frmHangman::Form_Unload()
{
    app.options.SaveSettings({Left(), Top()});
    // Its controls go with it; a session's changes no longer reach them.
    app.round.disconnect(this);
    app.guestRound.disconnect(this);
    if (PeerLink* link = app.multiplayer.link.get())
        link->hangUp();
    app.newGame().Unload();
    app.optionsDialog().Unload();
    app.loading().Unload();
    app.about().Unload();
    app.multi().Unload();
}

void frmHangman::mnuGameExit_Click()
{
    Unload();
}
