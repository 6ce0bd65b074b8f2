// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QPointer>
#include <QSize>
#include <QString>

class QMessageBox;
class QWidget;

// Message box styles: the sum of an icon and a button set.
namespace MsgBoxStyle {
constexpr int OkOnly = 0;
constexpr int Exclamation = 48;
}
// Buttons a message box can return.
namespace MsgBoxResult {
constexpr int Ok = 1;
}

// A modal message box with plain text; returns the button pressed.
int MsgBox(const QString& text, int style, const QString& title);

// A message box over `owner` that leaves the owner usable, so the player can
// still close that window meanwhile; with one of the owner's dialogs open in
// front, the box goes over that dialog and holds it until answered. Returns
// when the box is closed or goes with the window it is over; while it waits,
// `open` points to it.
void MsgBoxBeside(QWidget* owner, const QString& text, int style, const QString& title, QPointer<QMessageBox>& open);

// A modal input box over `owner`; returns the text typed, or "" when
// cancelled or when the owner goes meanwhile.
QString InputBox(QWidget* owner, const QString& prompt, const QString& title);

void ClipboardSetText(const QString& text);

// Hands the file at a native path to the desktop, which opens it with the
// player's program for its kind (a browser, a text editor) and returns at
// once. Where no program can be started for it, a box titled `title` says so
// and names the file, so that the player can open it by hand.
void OpenFile(const QByteArray& nativePath, const QString& title);

// The screen's size in twips.
QSize ScreenSizeTwips();
