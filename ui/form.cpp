// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"

#include "placement.h"
#include "twips.h"
#include "zoom.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QWindow>
#include <utility>

void FormSet::formUnloaded()
{
    if (--loaded_ == 0)
        emit lastFormUnloaded();
}

void End()
{
    throw ProgramEnd{};
}

Form::Form(FormSet& forms) : forms_(forms) {}

Form::~Form()
{
    delete window_;
}

void Form::Load()
{
    if (window_)
        return;
    window_ = build();
    watchApplication();
    forms_.formLoaded();
    Form_Load();
}

void Form::Unload()
{
    if (!window_ || unloading_)
        return;
    {
        // A failure in Form_Unload leaves the form loaded, and unloadable later.
        unloading_ = true;
        const auto done = qScopeGuard([this] { unloading_ = false; });
        Form_Unload();
    }
    QWidget* w = window_;
    window_ = nullptr;
    w->removeEventFilter(this);
    qApp->removeEventFilter(this);
    w->hide();
    // Unload may run inside one of the window's own handlers.
    w->deleteLater();
    forms_.formUnloaded();
}

void Form::Show(Form* owner)
{
    Load();
    if (!window_)
        return;  // Form_Load unloaded it again
    placeOver(owner);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Form::ShowModal(Form* owner)
{
    Load();
    QPointer<QWidget> w = window_;
    if (!w)
        return;  // Form_Load unloaded it again
    placeOver(owner);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->activateWindow();
    QEventLoop loop;
    // A hide or an unload (which hides) ends the wait; minimising, which the
    // window system reports as a spontaneous hide, does not.
    struct HideWatcher : QObject {
        QEventLoop& loop;
        explicit HideWatcher(QEventLoop& l) : loop(l) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide && !e->spontaneous())
                loop.quit();
            return false;
        }
    } watcher(loop);
    w->installEventFilter(&watcher);
    connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (w->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (w) {
        w->removeEventFilter(&watcher);
        w->setWindowModality(Qt::NonModal);
    }
}

void Form::placeOver(Form* owner)
{
    if (!owner)
        return;
    QWidget* ownerWindow = owner->Window();
    // Without a transient parent the window manager sees a dialog of the
    // whole program, which it lets be minimised away from a blocked owner.
    ownerWindow->winId();
    window_->winId();
    window_->windowHandle()->setTransientParent(ownerWindow->windowHandle());
    centreOver(window_, ownerWindow);
}

void Form::Hide()
{
    Load();
    window_->hide();
}

void Form::Refresh()
{
    Load();
    window_->repaint();
}

void Form::SetFocus()
{
    // Activating the window gives the focus back to its last focused control.
    Load();
    window_->raise();
    window_->activateWindow();
}

bool Form::Visible()
{
    return Window()->isVisible();
}

bool Form::DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return IsLoaded();
}

void Form::SetKeyPreview(bool on)
{
    keyPreview_ = on;
    watchApplication();
}

void Form::SetWindowClick(bool on)
{
    windowClick_ = on;
    pressed_ = false;
    watchApplication();
}

void Form::watchApplication()
{
    // Keys and clicks are caught application-wide: a control would otherwise
    // take them before the window's own handlers see them. That watch also
    // sees the window's own events (its close box), and watching the window
    // as well would show each of them twice.
    if (window_ && (keyPreview_ || windowClick_)) {
        window_->removeEventFilter(this);
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
        if (window_)
            window_->installEventFilter(this);
    }
}

QWidget* Form::Window()
{
    Load();
    return window_;
}

int Form::Left() { return pixelsToTwips(Window()->x()); }
int Form::Top() { return pixelsToTwips(Window()->y()); }
int Form::Width() { return pixelsToTwips(Window()->frameGeometry().width()); }
int Form::Height() { return pixelsToTwips(Window()->frameGeometry().height()); }
void Form::SetLeft(int twips) { Window()->move(twipsToPixels(twips), window_->y()); }
void Form::SetTop(int twips) { Window()->move(window_->x(), twipsToPixels(twips)); }

void Form::SetHeight(int twips)
{
    // Twips give the outer height; the frame's own share stays as it is.
    QWidget* w = Window();
    const int frame = w->frameGeometry().height() - w->height();
    w->setFixedHeight(Zoom::pixels(twips) - frame);
}

QString Form::Caption() { return Window()->windowTitle(); }
void Form::SetCaption(const QString& caption) { Window()->setWindowTitle(caption); }

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Close) {
        // The close box unloads the form.
        event->ignore();
        Unload();
        return true;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    if (target && window_ && target->window() == window_) {
        if (event->type() == QEvent::KeyPress && keyPreview_)
            previewKey(target, static_cast<QKeyEvent*>(event));
        else if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
                 && windowClick_)
            previewMouse(target, static_cast<QMouseEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

void Form::previewKey(QWidget* target, const QKeyEvent* key)
{
    // Seen as an application filter: only the first delivery counts, which
    // goes to the focused control, or to the window when nothing has focus.
    QWidget* focus = QApplication::focusWidget();
    // Alt combinations are menu mnemonics, and keys that go to the menu
    // bar (after a tap of Alt) or to an open menu choose menu items: none
    // of them is a typed character.
    const bool typed = !(key->modifiers() & (Qt::AltModifier | Qt::MetaModifier))
                       && !qobject_cast<QMenuBar*>(target) && !qobject_cast<QMenu*>(target);
    if (typed && (target == focus || (!focus && target == window_))) {
        for (const QChar c : key->text())
            Form_KeyPress(c.unicode());
    }
}

void Form::previewMouse(QWidget* target, const QMouseEvent* mouse)
{
    if (mouse->button() != Qt::LeftButton)
        return;
    if (mouse->type() == QEvent::MouseButtonPress) {
        pressed_ = true;
        return;
    }
    // A release that a control passes on to its parent is seen again; the
    // first sighting has already taken the press.
    if (!std::exchange(pressed_, false))
        return;
    if (window_->rect().contains(target->mapTo(window_, mouse->position().toPoint())))
        Form_Click();
}
