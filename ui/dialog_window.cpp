// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_window.h"

#include "fonts.h"
#include "zoom.h"

#include <QAbstractButton>

namespace {
// Builds a fixed-size dialog window whose title bar has a title and, only when asked, a close
// button, sized from twips through the zoom. Escape reaches reject, which clicks the cancel button
// while one is set and still exists, and otherwise asks the window to close.
Qt::WindowFlags dialogFlags(bool closeBox)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}
}

DialogWindow::DialogWindow(const QString& title, int widthTwips, int heightTwips, bool closeBox)
    : QDialog(nullptr, dialogFlags(closeBox))
{
    setWindowTitle(title);
    Zoom::setFont(this, sansSerif());
    setFixedSize(Zoom::pixels(widthTwips), Zoom::pixels(heightTwips));
}

void DialogWindow::setCancelButton(QAbstractButton* button)
{
    cancel_ = button;
}

void DialogWindow::reject()
{
    if (cancel_)
        cancel_->click();
    else
        close();
}
