// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
// Waits for a visible modal by rescheduling itself every 10 ms, and gives up quietly once
// timeoutMs has passed. The clock travels by value, so each retry keeps the first start time. Once
// a modal is up, it is recorded and answered once, and the polling stops.
void poll(ModalSeen* seen, std::function<void(QWidget*)> answer, QElapsedTimer clock, int timeoutMs)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        if (clock.elapsed() < timeoutMs)
            QTimer::singleShot(10, [=] { poll(seen, answer, clock, timeoutMs); });
        return;
    }
    if (seen) {
        seen->seen = true;
        seen->title = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen->text = box->text();
    }
    if (answer) {
        answer(modal);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // A message box with no default button is closed with its Ok button.
        box->defaultButton() ? box->defaultButton()->click() : box->button(QMessageBox::Ok)->click();
    }
}
}

void answerNextModal(ModalSeen* seen, std::function<void(QWidget*)> answer, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // A zero delay starts the watch only after the caller has gone back to the event loop, for
    // instance into the modal's own loop.
    QTimer::singleShot(0, [=] { poll(seen, answer, clock, timeoutMs); });
}

void pressButton(QWidget* modal, const QString& text)
{
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        // Removing '&' lets "&Yes" match "Yes". The first match is clicked.
        if (button->text().remove(u'&') == text) {
            button->click();
            return;
        }
    }
    // When nothing matches, only a warning is logged and the modal stays open.
    qWarning("pressButton: no button %s", qPrintable(text));
}
