// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session.h"

// The signal carries status(), which while paused is the fixed Paused status, so the view shows it
// and the status set before is kept for later.
void Session::pause()
{
    if (paused_)
        return;
    paused_ = true;
    emit pausedChanged(true);
    emit statusChanged(status());
}

void Session::resume()
{
    if (!paused_)
        return;
    paused_ = false;
    emit pausedChanged(false);
    // status() now gives back status_ again, including any status that setStatus stored while
    // paused.
    emit statusChanged(status());
}

void Session::setStatus(const RoundStatus& status)
{
    status_ = status;
    // While paused, only the stored value changes; resume() emits it.
    if (!paused_)
        emit statusChanged(status_);
}
