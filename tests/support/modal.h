// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <functional>

class QWidget;

// What a test saw of a modal dialog or message box it answered.
struct ModalSeen {
    QString title;
    QString text;  // a message box's text; empty for other dialogs
    bool seen = false;
};

// Arms a watch for the next modal widget opened by the code under test (a
// message box, an input box, one of the game's dialogs): once it is up, its
// title and text are recorded into *seen and `answer` runs with it. Without an
// answer, a message box is closed with its default button. The watch gives up
// after timeoutMs so a missing dialog fails the test instead of hanging it.
void answerNextModal(ModalSeen* seen, std::function<void(QWidget*)> answer = {}, int timeoutMs = 10000);

// Presses the button whose text (without '&') is `text` in a modal widget.
void pressButton(QWidget* modal, const QString& text);
