// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "game_folder.h"
#include "settings/frm_options.h"
#include "game/frm_hangman.h"
#include "game/wordrop.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"
#include "ui/list_box.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QWindow>

namespace {
// How one window presents itself to the window manager and to assistive
// technology, seen while it is up.
struct Look {
    QString title;
    bool qtDialog = false;
    QAccessible::Role role = QAccessible::NoRole;
    bool minimiseOrMaximise = true;
    bool closeBox = false;
    bool modal = false;
    bool ownedByMain = false;
    bool centredOverMain = false;
};

Look look(QWidget* window, frmHangman& main)
{
    const Qt::WindowFlags flags = window->windowFlags();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    // Placed before it was first shown, a window cannot know its frame yet.
    const QPoint offCentre = window->frameGeometry().center() - main.Window()->frameGeometry().center();
    const QSize frame = window->frameGeometry().size() - window->size();
    return {window->windowTitle(),
            qobject_cast<QDialog*>(window) && window->windowType() == Qt::Dialog,
            accessible ? accessible->role() : QAccessible::NoRole,
            bool(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)),
            bool(flags & Qt::WindowCloseButtonHint),
            window->isModal(),
            window->windowHandle() && window->windowHandle()->transientParent() == main.Window()->windowHandle(),
            qAbs(offCentre.x()) <= frame.width() && qAbs(offCentre.y()) <= frame.height()};
}

// Opens the dialog through the main window's own command and looks at it.
Look lookAt(Wordrop& app, const QString& dialog)
{
    frmHangman& main = app.hangman();
    Look seen;
    if (dialog == QLatin1String("Loading Categories")) {
        answerNextModal(nullptr, [&](QWidget*) {
            QObject::connect(app.loading().labelCategory, &Label::Change, app.loading().Window(),
                             [&] { seen = look(app.loading().Window(), main); });
            app.newGame().listCategory->SetSelected(0, true);
            app.newGame().cmdStart->click();
        });
        main.mnuGameNew->trigger();
        return seen;
    }
    answerNextModal(nullptr, [&](QWidget* modal) {
        seen = look(modal, main);
        pressButton(modal, QStringLiteral("Cancel"));
    });
    (dialog == QLatin1String("New Game") ? main.mnuGameNew : main.mnuViewOptions)->trigger();
    return seen;
}

// The controls Tab visits in a window, in order, each by the name a screen
// reader gives it.
QStringList tabStops(QWidget* window)
{
    QStringList stops;
    QWidget* first = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w != first && w != window; w = w->nextInFocusChain()) {
        if (!first)
            first = w;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
            stops << QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }
    return stops;
}
}

class TestDialogWindows : public QObject {
    Q_OBJECT
private slots:
    // Each dialog opened from the main window is a dialog window of it: a
    // dialog to Qt and to a screen reader, no minimise or maximise button,
    // the close box where the dialog can be left, transient for the main
    // window (so the window manager minimises the two together and never
    // leaves the blocked main window alone) and centred over it.
    void everyDialogIsADialogWindowOfTheMainWindow_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("modal");
        QTest::newRow("New Game") << "New Game" << true << true;
        QTest::newRow("Game Options") << "Game Options" << true << true;
        QTest::newRow("Loading Categories") << "Loading Categories" << false << false;
    }
    void everyDialogIsADialogWindowOfTheMainWindow()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, closeBox);
        QFETCH(bool, modal);
        GameFolder folder;
        folder.addFile(QStringLiteral("a"), GameFolder::category("A", "2", {"one", "two"}));
        Wordrop app(folder.path());
        app.hangman().Show();
        const Look seen = lookAt(app, dialog);

        QCOMPARE(seen.title, dialog);
        QVERIFY(seen.qtDialog);
        QCOMPARE(seen.role, QAccessible::Dialog);
        QVERIFY(!seen.minimiseOrMaximise);
        QCOMPARE(seen.closeBox, closeBox);
        QCOMPARE(seen.modal, modal);
        QVERIFY(seen.ownedByMain);
        QVERIFY(seen.centredOverMain);
    }

    // Tab walks each dialog in the order of its layout (in New Game down the
    // left column, down the right one, then the buttons left to right), and
    // each stop has a name a screen reader can speak.
    void tabFollowsTheLayout_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("New Game") << "New Game"
                                  << QStringList{"Select Categories", "Title", "Author", "Version number",
                                                 "Date of creation", "Sample word", "Comment",
                                                 "Number of Words in Category", "Start", "Edit", "Cancel"};
        QTest::newRow("Game Options") << "Game Options" << QStringList{"Time Check", "On", "Off", "Ok", "Cancel"};
    }
    void tabFollowsTheLayout()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, stops);
        GameFolder folder;
        folder.addFile(QStringLiteral("a"), GameFolder::category("A", "2", {"one", "two"}));
        Wordrop app(folder.path());
        app.hangman().Show();
        QStringList seen;
        answerNextModal(nullptr, [&](QWidget* modal) {
            seen = tabStops(modal);
            pressButton(modal, QStringLiteral("Cancel"));
        });
        (dialog == QLatin1String("New Game") ? app.hangman().mnuGameNew : app.hangman().mnuViewOptions)->trigger();
        QCOMPARE(seen, stops);
    }
};

WORDROP_TEST_MAIN(TestDialogWindows)
#include "test_dialog_windows.moc"
