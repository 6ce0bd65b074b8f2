// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "session/round_status.h"

#include <QObject>

// What both sides' sessions share: the status, and the pause behind a
// dialog, which shows its own status and gives the one before back.
class Session : public QObject {
    Q_OBJECT
public:
    bool paused() const { return paused_; }
    const RoundStatus& status() const { return paused_ ? pausedStatus_ : status_; }
    void pause();
    void resume();

signals:
    void pausedChanged(bool paused);
    void statusChanged(const RoundStatus& status);

protected:
    // Set while paused, it shows on resume.
    void setStatus(const RoundStatus& status);

private:
    bool paused_ = false;
    RoundStatus status_;
    RoundStatus pausedStatus_{.kind = RoundStatus::Kind::Paused};
};
