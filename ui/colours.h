// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QBrush>
#include <QColor>
#include <optional>

class QWidget;

// The one way a control gets colours of its own: its palette. Text boxes and
// line edits paint with the Text and Base roles, every other control with
// WindowText and Window. A control given a background (a colour or a
// picture) fills it; one without lets its parent show through.
void setColours(QWidget* widget, std::optional<QColor> text, std::optional<QBrush> background = std::nullopt);
