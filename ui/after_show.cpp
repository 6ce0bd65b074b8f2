// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "after_show.h"

#include <QEvent>
#include <QWidget>

namespace {
// Runs a callback after each Show event of a window by filtering its events; the call is queued,
// so it runs from the event loop once the show has been handled. The filter is the window's child
// and goes with it.
class AfterShow : public QObject {
public:
    AfterShow(QWidget* window, std::function<void()> shown) : QObject(window), shown_(std::move(shown)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, [this] { shown_(); }, Qt::QueuedConnection);
        // The event is passed on, never consumed.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> shown_;
};
}

void callAfterEachShow(QWidget* window, std::function<void()> shown)
{
    window->installEventFilter(new AfterShow(window, std::move(shown)));
}
