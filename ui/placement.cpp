// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <QRect>
#include <QWidget>

void centreOver(QWidget* window, const QWidget* owner)
{
    // A window that was never shown has no frame yet; its own size is the best guess.
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size();
    const QRect ownerFrame = owner->frameGeometry();
    window->move(ownerFrame.center() - QPoint(size.width() / 2, size.height() / 2));
}
