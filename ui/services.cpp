#include "services.h"

#include "twips.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

int MsgBox(const QString& text, int style, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon((style & 0x70) == MsgBoxStyle::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgBoxResult::Ok;
}

QString InputBox(const QString& prompt, const QString& title)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void ClipboardSetText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

QSize ScreenSizeTwips()
{
    const QSize px = QGuiApplication::primaryScreen()->size();
    return QSize(pixelsToTwips(px.width()), pixelsToTwips(px.height()));
}

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
