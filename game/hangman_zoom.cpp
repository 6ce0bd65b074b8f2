// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frm_hangman.h"
#include "settings/options.h"
#include "ui/zoom.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace {
// Where in Zoom::Steps the zoom in use is.
int stepIndex()
{
    const auto at = std::find(Zoom::Steps.begin(), Zoom::Steps.end(), Zoom::percent());
    return int(at - Zoom::Steps.begin());
}

QAction* zoomItem(QMenu* menu, const QString& caption, const QList<QKeySequence>& keys)
{
    QAction* action = menu->addAction(caption);
    action->setShortcuts(keys);
    return action;
}
}

void frmHangman::buildZoomMenu()
{
    mnuViewZoomSeperator = mnuView->addSeparator();
    mnuViewZoom = mnuView->addMenu(tr("&Zoom"));
    connect(mnuViewZoom, &QMenu::aboutToShow, this, &frmHangman::showZoomSteps);
    // Ctrl+= is Ctrl+Plus without the Shift key on most layouts.
    mnuViewZoomIn = zoomItem(mnuViewZoom, tr("Zoom &In"), {QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                                             QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(mnuViewZoomIn, &QAction::triggered, this, &frmHangman::mnuViewZoomIn_Click);
    mnuViewZoomOut = zoomItem(mnuViewZoom, tr("Zoom &Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    connect(mnuViewZoomOut, &QAction::triggered, this, &frmHangman::mnuViewZoomOut_Click);
    mnuViewZoom->addSeparator();
    for (int i = 0; i < int(Zoom::Steps.size()); ++i) {
        //: A zoom step, %1 is the percentage.
        const QString caption = tr("%1%").arg(Zoom::Steps[i]);
        mnuViewZoomSize[i] = zoomItem(mnuViewZoom, caption, i == 0 ? QList{QKeySequence(Qt::CTRL | Qt::Key_0)}
                                                                   : QList<QKeySequence>{});
        mnuViewZoomSize[i]->setCheckable(true);
        // As with the views, only code sets the mark.
        connect(mnuViewZoomSize[i], &QAction::triggered, this, [this, i](bool checked) {
            mnuViewZoomSize[i]->setChecked(!checked);
            mnuViewZoomSize_Click(qint16(i));
        });
        mnuViewZoomSize[i]->setChecked(Zoom::Steps[i] == Zoom::percent());
    }
    // Which steps fit is known once the window is on its screen: when the menu opens.
}

void frmHangman::mnuViewZoomSize_Click(qint16 Index)
{
    zoomTo(Zoom::Steps[Index]);
}

void frmHangman::mnuViewZoomIn_Click()
{
    const int next = stepIndex() + 1;
    if (next < int(Zoom::Steps.size()))
        zoomTo(Zoom::Steps[next]);
}

void frmHangman::mnuViewZoomOut_Click()
{
    const int previous = stepIndex() - 1;
    if (previous >= 0)
        zoomTo(Zoom::Steps[previous]);
}

void frmHangman::showZoomSteps()
{
    for (int i = 0; i < int(Zoom::Steps.size()); ++i) {
        mnuViewZoomSize[i]->setChecked(Zoom::Steps[i] == Zoom::percent());
        mnuViewZoomSize[i]->setEnabled(zoomFits(Zoom::Steps[i]));
    }
    const int at = stepIndex();
    mnuViewZoomIn->setEnabled(at + 1 < int(Zoom::Steps.size()) && zoomFits(Zoom::Steps[at + 1]));
    mnuViewZoomOut->setEnabled(at > 0);
}

// A step fits when the window in its standard view, the tallest, fits the
// screen's free area at that step: the client area and the menu bar grow
// with the zoom, the window system's frame does not.
bool frmHangman::zoomFits(int percent)
{
    auto* window = static_cast<QMainWindow*>(Window());
    const QScreen* screen = window->screen();
    if (!screen)
        return true;
    const qreal grow = percent / qreal(Zoom::percent());
    const QSize frame = window->frameGeometry().size() - window->size();
    const int menuBar = qRound(window->menuBar()->sizeHint().height() * grow);
    const int client = Zoom::pixels(StandardClientHeight, percent);
    const QSize needed(frame.width() + qRound(window->width() * grow), frame.height() + menuBar + client);
    const QSize room = screen->availableGeometry().size();
    return percent == 100 || (needed.width() <= room.width() && needed.height() <= room.height());
}

// The window keeps its top left corner, unless the larger window would then
// leave the screen's free area; it then moves back inside.
void frmHangman::zoomTo(int percent)
{
    if (percent == Zoom::percent() || !zoomFits(percent))
        return;
    Zoom::setPercent(percent);
    QWidget* window = Window();
    Zoom::relayout(window);
    fixViewHeight();
    showZoomSteps();
    Options::KeepZoom(percent);
    if (const QScreen* screen = window->screen()) {
        const QRect room = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        const int left = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
        const int top = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
        window->move(window->pos() + QPoint(left, top) - frame.topLeft());
    }
}
