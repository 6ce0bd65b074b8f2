// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/dialog_window.h"

#include <QStringList>

class QPlainTextEdit;

// A window of messages that come unasked, as the other player's chat lines
// do: one window however many come, newest last, the oldest dropped past
// MaxLines. It leaves its owner usable meanwhile and shows without taking
// the keyboard from it: the player gets there by a click or by F6 (a window
// manager may not let a window take the focus back on its own). OK, Enter or
// Escape closes it, and it opens empty the next time.
class MessageLog : public DialogWindow {
    Q_OBJECT
public:
    static constexpr qsizetype MaxLines = 300;
    // A message is shown on one line of at most this many characters: a few
    // lines of the window when wrapped, so one message never hides the
    // others, and the window's text stays small however long the messages.
    static constexpr qsizetype MaxShown = 500;
    static constexpr Qt::Key FocusKey = Qt::Key_F6;

    MessageLog(const QString& title, QWidget* owner);
    // Shows the window, if it is not up, with `line` as its newest.
    void add(const QString& line);
    // `line` as the window shows it: control characters as spaces, cut at MaxShown.
    static QString shown(const QString& line);
    QStringList lines() const { return lines_; }

signals:
    // Once the window is up with the line in it.
    void added(const QString& line);

private:
    void refresh();

    QPlainTextEdit* text_ = nullptr;
    QStringList lines_;
    qsizetype unshown_ = 0;  // the newest lines, not yet in the window
};
