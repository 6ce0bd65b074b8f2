// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "dialog_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
// Gives dialog windows, plain QWidget containers and status bars an accessible interface that
// lists only their children visible to them, and installs it as Qt's accessibility factory. Qt
// asks the factory with a class name; a matched name gets a ShownChildrenOnly, and any other gets
// null so that Qt goes on to its own interfaces. The filtered list is rebuilt on every call, so a
// child shown or hidden later is counted at once and indices stay consistent between childCount,
// child and indexOfChild.
class ShownChildrenOnly : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(shown().size()); }
    // QList::value gives null for an index out of range.
    QAccessibleInterface* child(int index) const override { return shown().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(shown().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> shown() const
    {
        QList<QAccessibleInterface*> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            // A child with no widget behind it is kept; a widget child is kept only if it would be
            // visible whenever this widget is.
            const auto* control = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
            if (child && (!control || control->isVisibleTo(widget())))
                children << child;
        }
        return children;
    }
};

// Asked for each class of an object from the most derived up; a plain QWidget
// is reached only by containers with no interface of their own.
QAccessibleInterface* containers(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String(DialogWindow::staticMetaObject.className()))
        return new ShownChildrenOnly(widget, QAccessible::Dialog);
    if (className == QLatin1String("QWidget"))
        return new ShownChildrenOnly(widget, QAccessible::Client);
    if (className == QLatin1String("QStatusBar"))
        return new ShownChildrenOnly(widget, QAccessible::StatusBar);
    return nullptr;
}
}

void exposeShownControlsOnly()
{
    QAccessible::installFactory(containers);
}
