// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ansi_text.h"
#include "common/checked.h"
#include "shell/frm_hangman.h"
#include "shell/hang_error.h"
#include "shell/wordrop.h"
#include "ui/controls.h"
#include "ui/services.h"

#include <QLocale>
#include <QPushButton>

namespace {

// Font size of the word display for a word of `length` characters; 0 keeps the size.
qreal wordFontSize(qsizetype length)
{
    struct Band { qsizetype upTo; qreal points; };
    static constexpr Band bands[] = {{10, 36}, {20, 24}, {50, 18}, {60, 16}, {70, 14}, {110, 12}, {150, 10}};
    if (length < 1)
        return 0;
    for (const Band& band : bands) {
        if (length <= band.upTo)
            return band.points;
    }
    return 0;
}

// The pattern "##0.00" of part / whole as a percentage: two decimals, halfway
// up. Worked in whole hundredths, since a binary fraction would put some exact
// halves (23 of 160 is 14.375) just below the half.
QString percentText(qint32 part, qint32 whole)
{
    const qint64 hundredths = (qint64(part) * 20000 + whole) / (qint64(whole) * 2);
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

int letterIndex(QChar letter)
{
    return letter.unicode() - u'A';
}
}

Phrase frmHangman::playerName(Player player)
{
    return said(player == Player::One ? Say::Player1 : Say::Player2);
}

Phrase frmHangman::playerLine(Player player, const QString& line)
{
    return said(player == Player::One ? Say::Player1Line : Say::Player2Line).arg(line);
}

Player frmHangman::me() const
{
    return app.multiplayer.IsClient ? Player::Two : Player::One;
}

void frmHangman::mirrorFontSize()
{
    if (app.multiplayer.IsServer)
        app.multiplayer.send(WireKey::FontSize,
                             QString::number(textDisplay->FontSize(), 'g', QLocale::FloatingPointShortest));
}

void frmHangman::showTurn(std::optional<Player> turn)
{
    for (LetterButton* letter : cmdLetter)
        letter->setDimmed(turn && *turn != me());
    if (playerNote_ == PlayerNote::Wait && turn == me())
        showPlayerField();
}

QString frmHangman::playerFieldText(Player me, PlayerNote note, Player about)
{
    const QString name = playerName(about).shown;
    QString text;
    switch (note) {
    // The status bar says which player this side is until a word starts.
    case PlayerNote::Start:
        //: The host's, after connecting. Game and New are the menu's names.
        return me == Player::One ? tr("Choose Game \u203a New to start") : tr("%1 starts the game").arg(name);
    case PlayerNote::None: break;
    case PlayerNote::Wait: text = tr("wait: it is %1's turn").arg(name); break;
    case PlayerNote::Solved: text = tr("%1 solved the word").arg(name); break;
    case PlayerNote::Lost: text = tr("%1 lost the word").arg(name); break;
    case PlayerNote::OutOfTime: text = tr("%1 ran out of time").arg(name); break;
    }
    const QString who = tr("You are %1").arg(playerName(me).shown);
    return text.isEmpty() ? who : who + QStringLiteral(" \u2013 ") + text;
}

void frmHangman::showPlayerField(PlayerNote note, Player about)
{
    playerNote_ = note;
    sbarPlayer->SetCaption(playerFieldText(me(), note, about));
}

// A guest knows the turn from the host's status, the host from its own game.
void frmHangman::showOutOfTurn()
{
    const std::optional<Player> turn = app.multiplayer.IsClient ? word_.turn() : app.multiplayer.turns.turn();
    if (turn && *turn != me())
        showPlayerField(PlayerNote::Wait, *turn);
}

void frmHangman::showOutcome(Player player, PlayerNote outcome)
{
    showTurn(std::nullopt);
    showPlayerField(outcome, player);
}

std::pair<Phrase, Phrase> frmHangman::wordCounters() const
{
    return {said(Say::CharsLeft, app.game.GetCharsLeft()), said(Say::TriesLeft, app.game.triesLeft())};
}

void frmHangman::showWordCounters()
{
    const auto [charsLeft, triesLeft] = wordCounters();
    labelCharLeft->SetCaption(charsLeft);
    labelTryLeft->SetCaption(triesLeft);
}

Phrase frmHangman::wordCountersLine() const
{
    const auto [charsLeft, triesLeft] = wordCounters();
    return Phrase(QStringLiteral("%1, %2")).arg(charsLeft).arg(triesLeft);
}

void frmHangman::showStatistics()
{
    const qint32 drawn = app.game.GetWordsDrawn();
    labelAttemptCount->SetCaption(said(Say::WordsAttempted, drawn));
    const Turns& turns = app.multiplayer.turns;
    if (app.multiplayer.MultiplayerOn) {
        for (const auto& [label, player] : {std::pair{labelCorrect, Player::One}, std::pair{labelPercent, Player::Two}})
            label->SetCaption(playerLine(player, QString::number(turns.score(player))));
    } else {
        const qint32 correct = turns.score(Player::One);
        labelCorrect->SetCaption(said(Say::Correct, correct));
        labelPercent->SetCaption(said(Say::PercentCorrect).arg(percentText(correct, drawn)));
    }
}

void frmHangman::StartWord()
{
    runOrReportAndClose(tr("Error"), this, [&] {
        Game& game = app.game;
        if (!game.NextWord(app.options.MinWordLength)) {
            MsgBox(tr("Sorry!\r\nYou have exhausted all the words in the play list."), MsgBoxStyle::OkOnly,
                   tr("Completed"));
            // The other player may have left meanwhile, closing this window.
            if (!IsLoaded())
                return;
            SwitchState(StateIdle);
            return;
        }
        word_.started();
        SwitchState(StatePlaying);
        if (const qreal points = wordFontSize(game.GetWord().size()))
            textDisplay->SetFontSize(points);
        mirrorFontSize();
        Multiplayer& mp = app.multiplayer;
        textDisplay->SetText(game.GetMaskedWord());
        showWordCounters();
        cmdLetter[letterIndex(game.GetHintLetter().at(0))]->setEnabled(false);
        if (mp.IsServer)
            SendLetterState();

        mp.turns.startWord();
        if (mp.MultiplayerOn) {
            SetStatusText(playerName(mp.turns.turn()));
            SendStatus();
            showPlayerField();
            showTurn(mp.turns.turn());
        }
    });
}

void frmHangman::EndWord()
{
    Game& game = app.game;
    const bool twoPlayer = app.multiplayer.MultiplayerOn;
    Turns& turns = app.multiplayer.turns;
    const bool solved = game.GetCharsLeft() == 0;
    turns.credit(twoPlayer ? turns.turn() : Player::One, solved, twoPlayer);
    if (twoPlayer) {
        const PlayerNote outcome = solved                        ? PlayerNote::Solved
                                   : clockRanOut(turns.turn()) ? PlayerNote::OutOfTime
                                                               : PlayerNote::Lost;
        showOutcome(turns.turn(), outcome);
    }
    Phrase message;
    if (!solved) {
        ShowPic(PictureLost);
        app.sound.PlaySoundEffect(SoundEffect::WordLost);
        message = said(Say::Lost);
    } else {
        ShowPic(PictureWon);
        app.sound.PlaySoundEffect(SoundEffect::WordWon);
        message = said(Say::Won);
    }
    if (!twoPlayer)
        SetStatusText(message);
    textDisplay->SetText(game.GetWord());
    showWordCounters();
    showStatistics();
    SwitchState(StateWordOver);
}

void frmHangman::cmdLetter_Click(qint16 Index)
{
    guessLetter(Index, Player::One);
}

// A letter chosen here, or by the guest at the host. A player's letter
// counts only on that player's turn.
void frmHangman::guessLetter(qint16 Index, Player player)
{
    runOrReportAndClose(tr("Error"), this, [&] {
        Multiplayer& mp = app.multiplayer;
        // The host decides whether it is the guest's turn, and mirrors the outcome back.
        if (mp.IsClient) {
            showOutOfTurn();
            mp.send(WireKey::Guess, QString::number(Index));
            return;
        }
        if (mp.MultiplayerOn && mp.turns.turn() != player) {
            if (player == me())
                showOutOfTurn();
            return;
        }
        cmdLetter[Index]->setEnabled(false);
        word_.chose(Index);
        Game& game = app.game;
        SoundEffect effect;
        if (game.GuessLetter(QChar(u'A' + Index))) {
            if (game.GetCharsLeft() == 0) {
                EndWord();
                return;
            }
            effect = SoundEffect::CorrectLetter;
        } else {
            if (game.triesLeft() == 0) {
                EndWord();
                return;
            }
            if (mp.IsServer) {
                mp.turns.switchTurn();
                SetStatusText(playerName(mp.turns.turn()));
                SendStatus();
                showTurn(mp.turns.turn());
            }
            ShowPic(game.GetWrongGuesses());
            effect = SoundEffect::WrongLetter;
        }
        app.sound.PlaySoundEffect(effect);
        textDisplay->SetText(game.GetMaskedWord());
        showWordCounters();
        // With a time limit the timer writes the status bar every second instead.
        if (app.options.TimeCheck == 0 && !mp.MultiplayerOn)
            SetStatusText(wordCountersLine());
        if (mp.IsServer)
            SendLetterState();
    });
}

// A key that types an accented letter (é, ä, ñ, ß) plays its base letter.
std::optional<qint16> frmHangman::enabledLetter(int charCode) const
{
    const char letter = baseLetter(QChar(char16_t(charCode)));
    if (!letter)
        return std::nullopt;
    const int index = letterIndex(QLatin1Char(letter));
    if (!cmdLetter[index]->isEnabled())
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
    if (GameState == StatePaused)
        mnuGameResume_Click();
    else
        StartWord();
}

// Next starts a word only once the word before has ended.
void frmHangman::mnuNext_Click()
{
    if (GameState == StateWordOver && cmdGame->isEnabled())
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
