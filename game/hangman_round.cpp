// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ansi_text.h"
#include "game/round_texts.h"
#include "game/frm_hangman.h"
#include "ui/hang_error.h"
#include "game/wordrop.h"
#include "ui/controls.h"
#include "ui/services.h"

#include <QPushButton>

namespace {
int letterIndex(QChar letter)
{
    return letter.unicode() - u'A';
}
}

Player frmHangman::me() const
{
    return isGuest() ? Player::Two : Player::One;
}

bool frmHangman::isGuest() const
{
    return app.multiplayer.IsClient;
}

Session& frmHangman::session() const
{
    return isGuest() ? static_cast<Session&>(app.guestRound) : app.round;
}

void frmHangman::showTurn(std::optional<Player> turn)
{
    for (LetterButton* letter : cmdLetter)
        letter->setDimmed(turn && *turn != me());
    if (playerNote_ == PlayerNote::Wait && turn == me())
        showPlayerField();
}

// Whole sentences for each player, so that each language words them with
// the articles and cases its grammar gives a player's name.
QString frmHangman::playerFieldText(Player me, PlayerNote note, Player about)
{
    const bool one = about == Player::One;
    QString text;
    switch (note) {
    // The status bar says which player this side is until a word starts.
    case PlayerNote::Start:
        //: The host's, after connecting. Game and New are the menu's names.
        return me == Player::One ? tr("Choose Game \u203a New to start") : tr("Player 1 starts the game");
    case PlayerNote::None: break;
    case PlayerNote::Wait: text = one ? tr("wait: it is Player 1's turn") : tr("wait: it is Player 2's turn"); break;
    case PlayerNote::Solved: text = one ? tr("Player 1 solved the word") : tr("Player 2 solved the word"); break;
    case PlayerNote::Lost: text = one ? tr("Player 1 lost the word") : tr("Player 2 lost the word"); break;
    case PlayerNote::OutOfTime: text = one ? tr("Player 1 ran out of time") : tr("Player 2 ran out of time"); break;
    }
    const QString who = me == Player::One ? tr("You are Player 1") : tr("You are Player 2");
    return text.isEmpty() ? who : who + QStringLiteral(" \u2013 ") + text;
}

void frmHangman::showPlayerField(PlayerNote note, Player about)
{
    playerNote_ = note;
    sbarPlayer->SetCaption(playerFieldText(me(), note, about));
}

void frmHangman::showOutOfTurn()
{
    const std::optional<Player> turn = isGuest() ? app.guestRound.word().turn() : app.round.turn();
    if (turn && *turn != me())
        showPlayerField(PlayerNote::Wait, *turn);
}

void frmHangman::showOutcome(Player player, PlayerNote outcome)
{
    showTurn(std::nullopt);
    showPlayerField(outcome, player);
}

void frmHangman::StartWord()
{
    runOrReportAndClose(tr("Error"), this, [&] {
        if (app.round.next(app.options.MinWordLength, app.options.TimeCheck))
            return;
        MsgBox(tr("Sorry!\r\nYou have exhausted all the words in the play list."), MsgBoxStyle::OkOnly,
               tr("Completed"));
        // The other player may have left meanwhile, closing this window.
        if (IsLoaded())
            app.round.idle();
    });
}

void frmHangman::EndWord()
{
    runOrReportAndClose(tr("Error"), this, [&] { app.round.abort(); });
}

void frmHangman::showWordEnded(bool solved, Player player)
{
    if (!app.round.twoPlayer())
        return;
    showOutcome(player, solved                        ? PlayerNote::Solved
                        : app.round.ranOut(player) ? PlayerNote::OutOfTime
                                                   : PlayerNote::Lost);
}

void frmHangman::cmdLetter_Click(qint16 Index)
{
    guessLetter(Index, Player::One);
}

// A letter chosen here, or by the guest at the host. A player's letter
// counts only on that player's turn; the host decides it for the guest.
void frmHangman::guessLetter(qint16 Index, Player player)
{
    runOrReportAndClose(tr("Error"), this, [&] {
        if (isGuest()) {
            showOutOfTurn();
            app.multiplayer.send(WireKey::Guess, QString::number(Index));
            return;
        }
        if (app.round.guess(Index, player) == GuessOutcome::OutOfTurn && player == me())
            showOutOfTurn();
    });
}

// A key that types an accented letter (é, ä, ñ, ß) plays its base letter.
std::optional<qint16> frmHangman::enabledLetter(int charCode) const
{
    const char letter = baseLetter(QChar(char16_t(charCode)));
    if (!letter)
        return std::nullopt;
    const int index = letterIndex(QLatin1Char(letter));
    if (!playable(index))
        return std::nullopt;
    return qint16(index);
}

// Letters work whatever control has the focus; the control still gets the key.
void frmHangman::Form_KeyPress(int charCode)
{
    if (const std::optional<qint16> letter = enabledLetter(charCode))
        cmdLetter_Click(*letter);
}

// The one button is Resume while paused and Next otherwise.
void frmHangman::cmdGame_Click()
{
    if (session().paused())
        mnuGameResume_Click();
    else
        StartWord();
}

// Next starts a word only once the word before has ended.
void frmHangman::mnuNext_Click()
{
    if (GameState == StateWordOver)
        cmdGame_Click();
}

void frmHangman::textDisplay_Click()
{
    mnuNext_Click();
}

void frmHangman::mnuGameAbort_Click()
{
    EndWord();
}
