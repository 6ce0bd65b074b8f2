// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Moves a dialog's window so that it opens centred over its owner's window.
void centreOver(QWidget* window, const QWidget* owner);
