// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/dialog_window.h"

#include <QStringList>

class QPlainTextEdit;

// A window of messages that come unasked, as the other player's chat lines
// do: one window however many come, newest last, the oldest dropped past
// MaxLines. It leaves its owner usable meanwhile; OK, Enter or Escape
// closes it, and it opens empty the next time.
class MessageLog : public DialogWindow {
    Q_OBJECT
public:
    static constexpr qsizetype MaxLines = 300;

    MessageLog(const QString& title, QWidget* owner);
    // Shows the window, if it is not up, with `line` as its newest.
    void add(const QString& line);
    QStringList lines() const { return lines_; }

signals:
    // Once the window is up with the line in it.
    void added(const QString& line);

private:
    void refresh();

    QPlainTextEdit* text_ = nullptr;
    QStringList lines_;
    bool refreshing_ = false;
};
