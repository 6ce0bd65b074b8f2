// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>

class QWidget;

// Calls `shown` each time `window` has been shown, from the event loop once
// the window is up, so that a box it opens comes up in front of it. The
// calls end with the window.
void callAfterEachShow(QWidget* window, std::function<void()> shown);
