#include "categories/frm_load.h"
#include "categories/frm_new.h"
#include "game_folder.h"
#include "settings/frm_options.h"
#include "shell/frm_hangman.h"
#include "shell/wordrop.h"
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
};

WORDROP_TEST_MAIN(TestDialogWindows)
#include "test_dialog_windows.moc"
