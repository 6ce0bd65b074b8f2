// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QDialog>
#include <QPointer>

class QAbstractButton;

// The window of a dialog form: fixed size, a title bar with no minimise or
// maximise button (the close box only when asked for), and a dialog to the
// window manager and to assistive technology. Enter presses the default
// button (QPushButton::setDefault); Escape presses the cancel button, or
// asks the window to close when there is none, so the form decides either way.
class DialogWindow : public QDialog {
    Q_OBJECT
public:
    // The size is the client area, in twips.
    DialogWindow(const QString& title, int widthTwips, int heightTwips, bool closeBox);

    void setCancelButton(QAbstractButton* button);

    // Escape. QDialog would hide the window behind the form's back.
    void reject() override;

private:
    QPointer<QAbstractButton> cancel_;
};
