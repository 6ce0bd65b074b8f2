// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QApplication>
#include <QTest>
#include <QWidget>

// Gives the control the focus, as the player would with the mouse or Tab,
// and presses the key there. False when the focus could not be given (the
// window is not active, or the control cannot take it): the key is not sent.
inline bool pressKeyIn(QWidget* control, Qt::Key key)
{
    control->setFocus();
    if (QApplication::focusWidget() != control)
        return false;
    QTest::keyClick(control, key);
    return true;
}
