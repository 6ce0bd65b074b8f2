#pragma once

class QString;
class QWidget;

// A fixed-size dialog window with a title bar and no minimise or maximise
// button; the close box only when asked for. Its size is the client area, in twips.
QWidget* newDialogWindow(const QString& title, int widthTwips, int heightTwips, bool closeBox);

// Moves a dialog's window so that it opens centred over its owner's window.
void centreOver(QWidget* window, const QWidget* owner);
