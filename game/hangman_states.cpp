#include "shell/frm_hangman.h"
#include "shell/hang_error.h"
#include "shell/wordrop.h"
#include "ui/controls.h"

#include <QMenu>
#include <QPushButton>

namespace {
const QString Product = QStringLiteral("Wordrop 3.0");
}

void frmHangman::SwitchState(qint16 state)
{
    if (state == StatePaused)
        Snapshot.PausedState = GameState;
    GameState = state;
    switch (state) {
    case StateIdle: enterIdle(); break;
    case StatePaused: enterPaused(); break;
    case StateResume: enterResume(); break;
    case StatePlaying: enterPlaying(); break;
    case StateWordOver: enterWordOver(); break;
    case StateLocked: SetEnabled(false); break;
    case StateUnlocked:
        SetEnabled(true);
        SetFocus();
        break;
    case StateJoined:
        mnuGameNew->setEnabled(false);
        mnuViewOptions->setEnabled(false);
        imgTimer->setEnabled(false);
        break;
    }
}

// The menus stay as they are: after the play list runs out, as the word's end left them.
void frmHangman::enterIdle()
{
    TickCount = -1;
    timerHang->SetInterval(1000);
    timerHang->SetEnabled(true);
    cmdGame->setEnabled(false);
    showSoundPicture();
    DisableLetters();
    SetCaption(Product);
    SetStatusText(QStringLiteral("Welcome to Wordrop 3.0"));
    textDisplay->SetFontSize(16);
    textDisplay->SetText(QStringLiteral("Select New Game on menu to start a new game"));
    labelCharLeft->SetCaption(QString());
    labelTryLeft->SetCaption(QString());
}

// Nothing can change the game behind a modal dialog: the clock stops and no
// letter can be guessed until the snapshot is restored.
void frmHangman::enterPaused()
{
    Snapshot.PausedTimerOn = timerHang->Enabled();
    timerHang->SetEnabled(false);

    mnuGamePause->setVisible(false);
    mnuGameResume->setVisible(true);
    for (QAction* item : itemsHiddenWhilePaused())
        item->setVisible(false);
    for (QMenu* menu : {mnuEdit, mnuView, mnuHelp})
        menu->menuAction()->setEnabled(false);
    imgTimer->setEnabled(false);

    Snapshot.PausedNextEnabled = cmdGame->isEnabled();
    Snapshot.PausedNextCaption = cmdGame->text();
    cmdGame->setText(QStringLiteral("Resume"));
    cmdGame->setEnabled(true);

    Snapshot.PausedCaption = Caption();
    Snapshot.PausedStatus = StatusText();
    SetCaption(Product + QStringLiteral(" - Paused"));
    SetStatusText(QStringLiteral("Paused, click Resume to continue"));

    LetterState(1);
    DisableLetters();
}

// The countdown counters are left alone, so a word's countdown goes on where it stopped.
void frmHangman::enterResume()
{
    GameState = Snapshot.PausedState;

    mnuGamePause->setVisible(true);
    mnuGameResume->setVisible(false);
    for (QAction* item : itemsHiddenWhilePaused())
        item->setVisible(true);
    for (QMenu* menu : {mnuView, mnuHelp, mnuEdit})
        menu->menuAction()->setEnabled(true);
    imgTimer->setEnabled(true);

    timerHang->SetEnabled(Snapshot.PausedTimerOn);
    cmdGame->setEnabled(Snapshot.PausedNextEnabled);
    cmdGame->setText(Snapshot.PausedNextCaption);

    SetCaption(Snapshot.PausedCaption);
    SetStatusText(Snapshot.PausedStatus);

    LetterState(2);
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
        labelTime->SetCaption(QStringLiteral("Off"));
        if (twoPlayer)
            labelMultiTimer->SetCaption(QStringLiteral("Off"));
    }

    cmdGame->setText(QStringLiteral("&Next"));
    cmdGame->setEnabled(false);
    mnuNext->setEnabled(false);

    if (!twoPlayer) {
        SetCaption(Product + QStringLiteral(" - Playing"));
        SetStatusText(QStringLiteral("Use keyboard or mouse to guess letters"));
    }

    for (QAction* item : itemsBetweenWords())
        item->setEnabled(false);
    mnuGameAbort->setEnabled(true);

    EnableLetters();
    // A two-player host sends the letter states here.
    ShowPic(0);
}

void frmHangman::enterWordOver()
{
    timerHang->SetEnabled(false);
    cmdGame->setEnabled(true);
    mnuNext->setEnabled(true);
    cmdGame->setFocus();  // Enter goes on to the next word
    for (QAction* item : itemsBetweenWords())
        item->setEnabled(true);
    mnuGameAbort->setEnabled(false);
    DisableLetters();
    // A two-player host sends the letter states here.
}

std::array<QAction*, 7> frmHangman::itemsHiddenWhilePaused() const
{
    return {mnuGameNew, mnuGameMulti, mnuGameSendSeperator, mnuGameSend, mnuGameAbortSeperator, mnuGameAbort,
            mnuGameReset};
}

std::array<QAction*, 4> frmHangman::itemsBetweenWords() const
{
    return {mnuGameNew, mnuViewOptions, mnuGameReset, mnuEditCopy};
}

void frmHangman::showSoundPicture()
{
    imgSoundOff->setVisible(app.options.SoundOn);
    imgSoundOn->setVisible(!app.options.SoundOn);
}

void frmHangman::LetterState(qint16 op)
{
    for (int i = 0; i < 26; ++i) {
        if (op == 1)
            Snapshot.letters[i] = cmdLetter[i]->isEnabled();
        else if (op == 2)
            cmdLetter[i]->setEnabled(Snapshot.letters[i]);
    }
}

void frmHangman::DisableLetters()
{
    for (QPushButton* letter : cmdLetter)
        letter->setEnabled(false);
}

void frmHangman::EnableLetters()
{
    for (QPushButton* letter : cmdLetter)
        letter->setEnabled(true);
}

void frmHangman::ShowPic(qint16 stage)
{
    Guard(QStringLiteral("Error"), this, [&] {
        // A two-player host sends the stage here.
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
    WordsCorrect = 0;
    WordsCorrect2 = 0;
    app.game.ResetWordsDrawn();
    labelAttemptCount->SetCaption(QString());
    labelCorrect->SetCaption(QString());
    labelPercent->SetCaption(QString());
}
