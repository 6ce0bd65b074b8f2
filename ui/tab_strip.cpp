// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tab_strip.h"

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent)
{
    setExpanding(false);
    // selected_ starts at -1, so selecting the first tab added raises no Click.
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        const int previous = selected_;
        selected_ = index;
        if (previous >= 0 && index >= 0)
            emit Click();
    });
}
