// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/round_texts.h"
#include "game/frm_hangman.h"
#include "ui/hang_error.h"
#include "game/wordrop.h"
#include "ui/controls.h"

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
    runOrReportAndClose(tr("Error"), this, [&] {
        if (isGuest()) {
            // A guest's clock is the host's once a word has started.
            if (!app.guestRound.clockFromHost())
                showTimeOfDay();
            return;
        }
        app.round.tick();
        if (app.round.state() == RoundState::Idle)
            showTimeOfDay();
    });
}

void frmHangman::runTimer()
{
    timerHang->SetEnabled(isGuest() ? !app.guestRound.paused() : app.round.clockRuns());
}

void frmHangman::showTimeOfDay()
{
    labelTime->SetCaption(QLocale().toString(QTime::currentTime(), clockFormat()));
}

// This side's clock: the seconds left of a word with a limit, at a guest
// Player 2's as the host sends them.
void frmHangman::showClock()
{
    if (isGuest())
        labelTime->SetCaption(RoundTexts::sentClock(app.guestRound.clock()));
    else if (app.round.timeLimit() > 0)
        labelTime->SetCaption(QString::number(app.round.secondsLeft(Player::One)));
    else
        labelTime->SetCaption(RoundTexts::clockOff());
}

void frmHangman::imgTimer_Click()
{
    // Options change only between words, never behind a dialog or at a guest.
    if (!isGuest() && !app.round.paused() && app.round.state() != RoundState::Playing)
        mnuViewOptions_Click();
}
