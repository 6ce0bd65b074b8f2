// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ansi_text.h"
#include "shell/frm_hangman.h"
#include "shell/hang_error.h"
#include "shell/wordrop.h"
#include "ui/controls.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {
const QString Product = QStringLiteral("Wordrop 3.0");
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
    if (state == StatePaused)
        Snapshot.PausedState = GameState;
    GameState = state;
    // The pause snapshot is taken before anything changes.
    if (state == StatePaused)
        enterPaused();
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
    case StateResume: enterResume(); break;
    case StatePlaying: enterPlaying(); break;
    case StateWordOver: enterWordOver(); break;
    case StateUnlocked:
        SetFocus();
        break;
    case StateLocked:
    case StatePaused:
    case StateJoined:
        break;
    }
    showLetterMarks();
}

// The menus stay as they are: after the play list runs out, as the word's end left them.
void frmHangman::enterIdle()
{
    TickCount = -1;
    timerHang->SetInterval(1000);
    timerHang->SetEnabled(true);
    showSoundPicture();
    DisableLetters();
    SetCaption(productCaption());
    SetStatusText(said(Say::Welcome));
    textDisplay->SetFontSize(16);
    mirrorFontSize();
    textDisplay->SetText(idlePrompt());
    labelCharLeft->SetCaption(QString());
    labelTryLeft->SetCaption(QString());
}

// Nothing can change the game behind a modal dialog: the clock stops and no
// letter can be guessed until the snapshot is restored. Runs before the
// state's items change, so the snapshot holds what was there.
void frmHangman::enterPaused()
{
    Snapshot.PausedTimerOn = timerHang->Enabled();
    timerHang->SetEnabled(false);

    Snapshot.PausedNextEnabled = cmdGame->isEnabled();
    Snapshot.PausedNextCaption = cmdGame->text();
    cmdGame->setText(tr("Resume"));

    Snapshot.PausedCaption = Caption();
    Snapshot.PausedStatus = sbarText->CaptionPhrase();
    SetCaption(tr("%1 - Paused").arg(Product));
    SetStatusText(said(Say::Paused));

    LetterState(LetterStates::Save);
    DisableLetters();
}

// The countdown counters are left alone, so a word's countdown goes on where it stopped.
void frmHangman::enterResume()
{
    GameState = Snapshot.PausedState;
    timerHang->SetEnabled(Snapshot.PausedTimerOn);
    cmdGame->setEnabled(Snapshot.PausedNextEnabled);
    cmdGame->setText(Snapshot.PausedNextCaption);
    SetCaption(Snapshot.PausedCaption);
    SetStatusText(Snapshot.PausedStatus);
    LetterState(LetterStates::Restore);
}

void frmHangman::enterPlaying()
{
    const bool twoPlayer = app.multiplayer.MultiplayerOn;
    const qint16 limit = app.options.TimeCheck;
    if (limit > 0) {
        timerHang->SetEnabled(true);
        TickCount = 0;
        labelTime->SetCaption(QString::number(limit));
        if (twoPlayer) {
            TickCount2 = 0;
            labelMultiTimer->SetCaption(QString::number(limit));
        }
    } else {
        timerHang->SetEnabled(false);
        labelTime->SetCaption(said(Say::Off));
        if (twoPlayer)
            labelMultiTimer->SetCaption(said(Say::Off));
    }

    cmdGame->setText(tr("&Next"));

    if (!twoPlayer) {
        SetCaption(tr("%1 - Playing").arg(Product));
        SetStatusText(said(Say::Guessing));
    }

    EnableLetters();
    if (app.multiplayer.IsServer)
        SendLetterState();
    ShowPic(PictureGallows);
}

void frmHangman::enterWordOver()
{
    timerHang->SetEnabled(false);
    cmdGame->setFocus();  // Enter goes on to the next word
    DisableLetters();
    if (app.multiplayer.IsServer)
        SendLetterState();
}

QString frmHangman::productCaption() const
{
    return app.multiplayer.MultiplayerOn ? tr("%1 - Multiplayer Mode").arg(Product) : Product;
}

Phrase frmHangman::idlePrompt()
{
    return said(Say::IdlePrompt);
}

void frmHangman::showLetterMarks()
{
    const QString word = GameState == StateJoined ? word_.display() : app.game.GetWord();
    const bool wordShown = GameState == StatePlaying || GameState == StateWordOver
                           || (GameState == StateJoined && word_.shown());
    for (int i = 0; i < 26; ++i) {
        using Mark = LetterButton::Mark;
        LetterButton* letter = cmdLetter[i];
        if (!wordShown || letter->isEnabled() || !word_.chosen(i))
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

void frmHangman::LetterState(LetterStates op)
{
    for (int i = 0; i < 26; ++i) {
        if (op == LetterStates::Save)
            Snapshot.letters[i] = cmdLetter[i]->isEnabled();
        else
            cmdLetter[i]->setEnabled(Snapshot.letters[i]);
    }
}

void frmHangman::DisableLetters()
{
    for (LetterButton* letter : cmdLetter)
        letter->setEnabled(false);
}

void frmHangman::EnableLetters()
{
    for (LetterButton* letter : cmdLetter)
        letter->setEnabled(true);
}

void frmHangman::ShowPic(qint16 stage)
{
    runOrReportAndClose(tr("Error"), this, [&] {
        if (app.multiplayer.IsServer)
            app.multiplayer.send(WireKey::Picture, numberPayload(stage));
        for (int i = 0; i < 8; ++i)
            imgHang[i]->setVisible(i == stage);
    });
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
    app.multiplayer.turns.resetScores();
    app.game.ResetWordsDrawn();
    labelAttemptCount->SetCaption(QString());
    labelCorrect->SetCaption(QString());
    labelPercent->SetCaption(QString());
}
