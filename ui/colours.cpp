// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colours.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QWidget>

// Sets a widget's text and background colours through its palette, using the Text and Base roles
// for line edits and scroll areas and WindowText and Window for all others.
void setColours(QWidget* widget, std::optional<QColor> text, std::optional<QBrush> background)
{
    const bool textBox = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget);
    QPalette palette = widget->palette();
    // A colour not given leaves that role as the palette already has it.
    if (text)
        palette.setColor(textBox ? QPalette::Text : QPalette::WindowText, *text);
    if (background) {
        palette.setBrush(textBox ? QPalette::Base : QPalette::Window, *background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}
