#pragma once

class QWidget;

// Moves a dialog's window so that it opens centred over its owner's window.
void centreOver(QWidget* window, const QWidget* owner);
