// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services.h"

#include "twips.h"
#include "zoom.h"

#include "common/file_name.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWindow>

// Boxes live on the heap: an event handled while one is open may unload the
// window it belongs to, which deletes the box with it and ends its wait.

namespace {
QMessageBox* messageBox(QWidget* owner, const QString& text, int style, const QString& title)
{
    auto* box = new QMessageBox(owner);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setIcon((style & 0x70) == MsgBoxStyle::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    box->setStandardButtons(QMessageBox::Ok);
    Zoom::setFont(box, box->font());
    return box;
}

// The dialog open in front of `owner` (About, Options, an input box), which
// holds every other window of the owner's until it closes.
QWidget* dialogInFront(QWidget* owner)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == owner)
        return nullptr;
    for (const QWindow* w = modal->windowHandle(); w; w = w->transientParent()) {
        if (w == owner->windowHandle())
            return modal;
    }
    return nullptr;
}
}

int MsgBox(const QString& text, int style, const QString& title)
{
    QPointer<QMessageBox> box = messageBox(QApplication::activeWindow(), text, style, title);
    box->exec();
    delete box;
    return MsgBoxResult::Ok;
}

void MsgBoxBeside(QWidget* owner, const QString& text, int style, const QString& title, QPointer<QMessageBox>& open)
{
    // Behind a dialog open in front of the owner the box could not be
    // answered until the player closed that dialog, which it might well hide.
    // It goes over that dialog instead, to be answered first.
    QWidget* front = dialogInFront(owner);
    open = messageBox(front ? front : owner, text, style, title);
    open->setWindowModality(front ? Qt::WindowModal : Qt::NonModal);
    QEventLoop wait;
    QObject::connect(open, &QMessageBox::finished, &wait, &QEventLoop::quit);
    QObject::connect(open, &QObject::destroyed, &wait, &QEventLoop::quit);
    open->show();
    wait.exec();
    delete open;
}

QString InputBox(QWidget* owner, const QString& prompt, const QString& title)
{
    QPointer<QInputDialog> dialog = new QInputDialog(owner);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setInputMode(QInputDialog::TextInput);
    Zoom::setFont(dialog, dialog->font());
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    const QString text = accepted ? dialog->textValue() : QString();
    delete dialog;
    return text;
}

void ClipboardSetText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

void OpenFile(const QByteArray& nativePath, const QString& title)
{
    // The name is never part of a command line, so no character in it can
    // change what runs.
    if (QDesktopServices::openUrl(FileUrl(nativePath)))
        return;
    //: %1 is the path of the file.
    MsgBox(QCoreApplication::translate("Desktop", "No program could be started to open this file:\n%1")
               .arg(QFile::decodeName(nativePath)),
           MsgBoxStyle::Exclamation, title);
}

QSize ScreenSizeTwips()
{
    const QSize px = QGuiApplication::primaryScreen()->size();
    return QSize(pixelsToTwips(px.width()), pixelsToTwips(px.height()));
}

