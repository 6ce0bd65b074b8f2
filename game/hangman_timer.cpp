// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/checked.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"
#include "ui/controls.h"

#include <QAction>
#include <QLocale>
#include <QTime>

namespace {
// The user's own time format to the second, less the time zone, which the
// clock has no room for: the locale's long format with its "t" fields cut.
QString clockFormat()
{
    const QString format = QLocale().timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept += c;
    }
    return kept.simplified();
}
}

void frmHangman::timerHang_Timer()
{
    const auto showTimeOfDay = [this] { labelTime->SetCaption(QLocale().toString(QTime::currentTime(), clockFormat())); };
    if (GameState == StateIdle) {
        // The gallows cycle through the stages of a word, never the won picture.
        TickCount = checkedAdd<qint16>(TickCount, 1) % PictureWon;
        ShowPic(TickCount);
        showTimeOfDay();
    } else if (GameState == StatePlaying) {
        countDown();
    } else if (GameState == StateJoined && !clockFromHost_) {
        // A guest's clock is the host's once a word has started.
        showTimeOfDay();
    }
}

// One second of the word's time limit; the timer runs in the playing state
// only when there is a limit. In a two-player game only the clock of the
// player whose turn it is runs.
void frmHangman::countDown()
{
    const qint16 limit = app.options.TimeCheck;
    const bool twoPlayer = app.multiplayer.MultiplayerOn;
    if (!twoPlayer || app.multiplayer.turns.turn() == Player::One)
        TickCount = checkedAdd<qint16>(TickCount, 1);
    else
        TickCount2 = checkedAdd<qint16>(TickCount2, 1);
    const qint16 left = checkedSub<qint16>(limit, TickCount);
    labelTime->SetCaption(QString::number(left));

    if (twoPlayer) {
        const qint16 left2 = checkedSub<qint16>(limit, TickCount2);
        labelMultiTimer->SetCaption(QString::number(left2));
        if (left == 0 || left2 == 0)
            EndWord();
        else if (left < 10 || left2 < 10)
            app.sound.PlaySoundEffect(SoundEffect::Countdown);
        return;
    }
    if (left == 0) {
        EndWord();
        return;
    }
    SetStatusText(Phrase(QStringLiteral("%1, %2")).arg(wordCountersLine()).arg(said(Say::SecondsLeft, left)));
    if (left < 10)
        app.sound.PlaySoundEffect(SoundEffect::Countdown);
}

bool frmHangman::clockRanOut(Player player) const
{
    const qint16 limit = app.options.TimeCheck;
    return limit > 0 && (player == Player::One ? TickCount : TickCount2) >= limit;
}

void frmHangman::imgTimer_Click()
{
    if (mnuViewOptions->isEnabled())
        mnuViewOptions_Click();
}
