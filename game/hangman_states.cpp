// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ansi_text.h"
#include "common/product.h"
#include "game/round_texts.h"
#include "game/frm_hangman.h"
#include "ui/hang_error.h"
#include "game/wordrop.h"
#include "ui/controls.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {
const QString Product = productName();
}

namespace {
void setEnabled(QObject* item, bool on)
{
    if (auto* action = qobject_cast<QAction*>(item))
        action->setEnabled(on);
    else
        static_cast<QWidget*>(item)->setEnabled(on);
}

void setVisible(QObject* item, bool on)
{
    if (auto* action = qobject_cast<QAction*>(item))
        action->setVisible(on);
    else
        static_cast<QWidget*>(item)->setVisible(on);
}
}

// The one table of what each state enables, disables, shows and hides. The
// letters, captions, clock and snapshot are each state's own steps below.
frmHangman::StateItems frmHangman::itemsOf(GameStates state) const
{
    // Hidden while paused: nothing may start, end or reset a word behind a dialog.
    const QList<QObject*> playCommands = {mnuGameNew,           mnuGameMulti, mnuGameSendSeperator, mnuGameSend,
                                          mnuGameAbortSeperator, mnuGameAbort, mnuGameReset};
    const QList<QObject*> otherMenus = {mnuEdit->menuAction(), mnuView->menuAction(), mnuHelp->menuAction()};
    // Usable only between words.
    const QList<QObject*> betweenWords = {mnuGameNew, mnuViewOptions, mnuGameReset, mnuEditCopy, cmdGame, mnuNext};
    switch (state) {
    case StateIdle:
        return {.disable = {cmdGame}};
    case StatePaused:
        return {.enable = {cmdGame},
                .disable = otherMenus + QList<QObject*>{imgTimer},
                .show = {mnuGameResume},
                .hide = playCommands + QList<QObject*>{mnuGamePause}};
    case StateResume:
        return {.enable = otherMenus + QList<QObject*>{imgTimer},
                .show = playCommands + QList<QObject*>{mnuGamePause},
                .hide = {mnuGameResume}};
    case StatePlaying:
        return {.enable = {mnuGameAbort}, .disable = betweenWords};
    case StateWordOver:
        return {.enable = betweenWords, .disable = {mnuGameAbort}};
    case StateJoined:
        return {.disable = {mnuGameNew, mnuViewOptions, imgTimer}};
    case StateLocked:
        return {.disable = lockedWhileLoading()};
    case StateUnlocked:
        return {.enable = lockedWhileLoading()};
    }
    return {};
}

// While categories load, nothing of the game can be used; the player can
// still leave by Game > Exit or the close box. Follows the paused state,
// which has already hidden or disabled the rest of the menus.
QList<QObject*> frmHangman::lockedWhileLoading() const
{
    return {clientArea, mnuGameResume};
}

void frmHangman::SwitchState(GameStates state)
{
    GameState = state;
    const StateItems items = itemsOf(state);
    for (QObject* item : items.enable)
        setEnabled(item, true);
    for (QObject* item : items.disable)
        setEnabled(item, false);
    for (QObject* item : items.show)
        setVisible(item, true);
    for (QObject* item : items.hide)
        setVisible(item, false);
    switch (state) {
    case StateIdle: enterIdle(); break;
    case StatePaused: enterPaused(); break;
    case StateResume: enterResume(); break;
    case StatePlaying: enterPlaying(); break;
    case StateWordOver: enterWordOver(); break;
    case StateUnlocked:
        SetFocus();
        break;
    case StateLocked:
    case StateJoined:
        break;
    }
    showLetters();
}

GameStates frmHangman::roundState() const
{
    if (isGuest())
        return StateJoined;
    switch (app.round.state()) {
    case RoundState::Idle: return StateIdle;
    case RoundState::Playing: return StatePlaying;
    case RoundState::WordOver: return StateWordOver;
    }
    return StateIdle;
}

void frmHangman::showState(RoundState)
{
    SwitchState(roundState());
}

// The menus stay as they are: after the play list runs out, as the word's end left them.
void frmHangman::enterIdle()
{
    runTimer();
    showSoundPicture();
    SetCaption(captionOf(StateIdle));
}

// Nothing can change the game behind a modal dialog: the session refuses
// letters and the clock until it resumes.
void frmHangman::enterPaused()
{
    session().pause();
    runTimer();
    cmdGame->setText(tr("Resume"));
    SetCaption(tr("%1 - Paused").arg(Product));
}

// The countdown goes on where it stopped.
void frmHangman::enterResume()
{
    session().resume();
    GameState = roundState();
    runTimer();
    cmdGame->setEnabled(GameState == StateWordOver);
    cmdGame->setText(tr("&Next"));
    SetCaption(captionOf(GameState));
}

void frmHangman::enterPlaying()
{
    runTimer();
    cmdGame->setText(tr("&Next"));
    SetCaption(captionOf(StatePlaying));
}

void frmHangman::enterWordOver()
{
    runTimer();
    cmdGame->setFocus();  // Enter goes on to the next word
}

QString frmHangman::productCaption() const
{
    return app.multiplayer.MultiplayerOn ? tr("%1 - Multiplayer Mode").arg(Product) : Product;
}

// A word over keeps the caption of its play.
QString frmHangman::captionOf(GameStates state) const
{
    const bool playing = state == StatePlaying || state == StateWordOver;
    return playing && !app.round.twoPlayer() ? tr("%1 - Playing").arg(Product) : productCaption();
}

bool frmHangman::playable(int letter) const
{
    if (session().paused())
        return false;
    return isGuest() ? app.guestRound.playable(letter) : app.round.playable(letter);
}

void frmHangman::showLetters()
{
    for (int i = 0; i < 26; ++i)
        cmdLetter[i]->setEnabled(playable(i));
    showLetterMarks();
}

void frmHangman::showLetterMarks()
{
    const GuestWord& guestWord = app.guestRound.word();
    const bool wordShown = GameState == StatePlaying || GameState == StateWordOver
                           || (GameState == StateJoined && guestWord.shown());
    const QString word = isGuest() ? guestWord.display() : app.round.word();
    for (int i = 0; i < 26; ++i) {
        using Mark = LetterButton::Mark;
        const bool chosen = isGuest() ? guestWord.chosen(i) : app.round.chosen(i);
        LetterButton* letter = cmdLetter[i];
        if (!wordShown || playable(i) || !chosen)
            letter->setMark(Mark::None);
        else
            letter->setMark(holdsLetter(word, char('A' + i)) ? Mark::Hit : Mark::Miss);
    }
}

void frmHangman::showSoundPicture()
{
    imgSoundOff->setVisible(app.options.SoundOn);
    imgSoundOn->setVisible(!app.options.SoundOn);
}

void frmHangman::ShowPic(qint16 stage)
{
    for (int i = 0; i < 8; ++i)
        imgHang[i]->setVisible(i == stage);
}

// The shortcut keys follow the same rules in their handlers, also before the
// menu has ever been opened.
void frmHangman::mnuGame_Click()
{
    if (app.multiplayer.MultiplayerOn) {
        mnuGamePause->setEnabled(false);
        mnuGameSend->setEnabled(true);
    } else {
        mnuGameSend->setEnabled(false);
        mnuGameMulti->setEnabled(GameState == StateIdle);
    }
}

// Every command that opens a dialog: nothing changes the game behind it, and
// if this window closed meanwhile (the other player left), nothing goes on
// into it.
bool frmHangman::showPaused(Form& dialog)
{
    SwitchState(StatePaused);
    dialog.ShowModal(this);
    if (!IsLoaded())
        return false;
    SwitchState(StateResume);
    return true;
}

void frmHangman::mnuGamePause_Click()
{
    if (app.multiplayer.MultiplayerOn)
        return;
    SwitchState(StatePaused);
}

void frmHangman::mnuGameResume_Click()
{
    SwitchState(StateResume);
}

void frmHangman::mnuGameReset_Click()
{
    runOrReportAndClose(tr("Error"), this, [&] { app.round.resetStats(); });
}
