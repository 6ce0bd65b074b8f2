// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "probe_form.h"
#include "tests/support/test_main.h"
#include "ui/dialog_window.h"
#include "ui/twips.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Lets deleteLater() finish, as the event loop does between two events.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A dialog form holding one button, made its cancel button when asked. The
// button only counts its presses, so a press is told apart from a close.
class DialogProbe : public Form {
public:
    DialogProbe(FormSet& forms, bool cancelButton) : Form(forms), cancelButton_(cancelButton) {}

    int presses = 0;

protected:
    QWidget* build() override
    {
        auto* window = new DialogWindow(QStringLiteral("Dialog probe"), 3000, 1500, true);
        auto* button = new QPushButton(QStringLiteral("Cancel"), window);
        QObject::connect(button, &QPushButton::clicked, window, [this] { ++presses; });
        if (cancelButton_)
            window->setCancelButton(button);
        return window;
    }

private:
    bool cancelButton_;
};

enum class Use { Caption, SetCaption, Left, Height, Visible, Window, Refresh, Hide, SetFocus };

enum class Spot { Background, Label, Button, List, Text };

QWidget* at(ProbeForm& form, Spot spot)
{
    switch (spot) {
    case Spot::Background: return form.Window();
    case Spot::Label: return form.labelProbe;
    case Spot::Button: return form.cmdProbe;
    case Spot::List: return form.listProbe->viewport();
    case Spot::Text: return form.textProbe->viewport();
    }
    return nullptr;
}

// A point of the spot that no child covers: the window's own margin, or the
// middle of a control.
QPoint pointOf(ProbeForm& form, Spot spot)
{
    return spot == Spot::Background ? QPoint(2, 2) : at(form, spot)->rect().center();
}

}
Q_DECLARE_METATYPE(Use)
Q_DECLARE_METATYPE(Spot)

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { flushDeferredDeletes(); }

    // Using a form that is not loaded (a property, a method, its window)
    // loads it first, running Form_Load, without showing it.
    void usingAFormLoadsItWithoutShowingIt_data()
    {
        QTest::addColumn<Use>("use");
        QTest::newRow("Caption") << Use::Caption;
        QTest::newRow("SetCaption") << Use::SetCaption;
        QTest::newRow("Left") << Use::Left;
        QTest::newRow("Height") << Use::Height;
        QTest::newRow("Visible") << Use::Visible;
        QTest::newRow("Window") << Use::Window;
        QTest::newRow("Refresh") << Use::Refresh;
        QTest::newRow("Hide") << Use::Hide;
        QTest::newRow("SetFocus") << Use::SetFocus;
    }
    void usingAFormLoadsItWithoutShowingIt()
    {
        QFETCH(Use, use);
        FormSet forms;
        ProbeForm form(forms);
        QVERIFY(!form.IsLoaded());
        switch (use) {
        case Use::Caption: QCOMPARE(form.Caption(), QStringLiteral("Probe")); break;
        case Use::SetCaption: form.SetCaption(QStringLiteral("New")); break;
        case Use::Left: form.Left(); break;
        case Use::Height: form.Height(); break;
        case Use::Visible: QVERIFY(!form.Visible()); break;
        case Use::Window: QVERIFY(form.Window()); break;
        case Use::Refresh: form.Refresh(); break;
        case Use::Hide: form.Hide(); break;
        case Use::SetFocus: form.SetFocus(); break;
        }
        QVERIFY(form.IsLoaded());
        QCOMPARE(form.loads, 1);
        QCOMPARE(forms.loadedCount(), 1);
        QVERIFY(!form.Window()->isVisible());
    }

    // Unloading runs Form_Unload and destroys the controls; the form's own
    // variables live on, and the next load builds the controls afresh from
    // the layout.
    void aFormKeepsItsVariablesButRebuildsItsControls()
    {
        FormSet forms;
        ProbeForm form(forms);
        form.Show();
        form.keys = QStringLiteral("kept");
        form.labelProbe->SetCaption(QStringLiteral("changed"));
        QPointer<Label> oldLabel = form.labelProbe;

        form.Unload();
        QVERIFY(!form.IsLoaded());
        QCOMPARE(form.unloads, 1);
        flushDeferredDeletes();
        QVERIFY(oldLabel.isNull());

        form.Load();
        QCOMPARE(form.loads, 2);
        QCOMPARE(form.keys, QStringLiteral("kept"));
        QCOMPARE(form.labelProbe->Caption(), QStringLiteral("as laid out"));
        QVERIFY(!form.Visible());
    }

    // Unloading a form that is not loaded does nothing at all.
    void unloadingAFormThatIsNotLoadedDoesNothing()
    {
        FormSet forms;
        ProbeForm form(forms);
        ProbeForm other(forms);
        other.Load();
        QSignalSpy ended(&forms, &FormSet::lastFormUnloaded);
        form.Unload();
        form.Load();
        form.Unload();
        form.Unload();
        QCOMPARE(form.unloads, 1);
        QCOMPARE(forms.loadedCount(), 1);
        QCOMPARE(ended.count(), 0);
    }

    // The window's close box unloads the form.
    void theCloseBoxUnloadsTheForm()
    {
        FormSet forms;
        ProbeForm form(forms);
        form.Show();
        form.Window()->close();
        QVERIFY(!form.IsLoaded());
        QCOMPARE(form.unloads, 1);
        QCOMPARE(forms.loadedCount(), 0);
    }

    // Escape in a dialog window presses its cancel button; without one it
    // asks the window to close, as the close box does, and the form decides.
    void escapeInADialogIsItsCancelButtonOrItsCloseBox_data()
    {
        QTest::addColumn<bool>("cancelButton");
        QTest::newRow("cancel button") << true;
        QTest::newRow("no cancel button") << false;
    }
    void escapeInADialogIsItsCancelButtonOrItsCloseBox()
    {
        QFETCH(bool, cancelButton);
        FormSet forms;
        DialogProbe form(forms, cancelButton);
        form.Show();
        QTest::keyClick(form.Window(), Qt::Key_Escape);
        QCOMPARE(form.presses, cancelButton ? 1 : 0);
        QCOMPARE(form.IsLoaded(), cancelButton);
    }

    // The game ends when no form is loaded any more: a hidden but loaded
    // form keeps it alive after the last visible window has gone.
    void theGameEndsWhenNoFormIsLoaded()
    {
        FormSet forms;
        ProbeForm hidden(forms);
        ProbeForm shown(forms);
        QSignalSpy ended(&forms, &FormSet::lastFormUnloaded);
        hidden.Load();
        shown.Show();
        shown.Window()->close();
        QCOMPARE(ended.count(), 0);
        QCOMPARE(forms.loadedCount(), 1);
        hidden.Unload();
        QCOMPARE(ended.count(), 1);
    }

    // A form whose Form_Load unloads it again is not shown, and nothing breaks.
    void aFormThatUnloadsItselfWhileLoadingIsNotShown()
    {
        FormSet forms;
        ProbeForm form(forms);
        form.onLoad = [&] { form.Unload(); };
        form.Show();
        form.ShowModal();
        QVERIFY(!form.IsLoaded());
        QCOMPARE(form.unloads, 2);
    }

    // ShowModal returns only once the form is hidden or unloaded; timers
    // keep firing behind it all the while.
    void showModalWaitsWhileTimersKeepFiring_data()
    {
        QTest::addColumn<bool>("unload");
        QTest::newRow("hidden") << false;
        QTest::newRow("unloaded") << true;
    }
    void showModalWaitsWhileTimersKeepFiring()
    {
        QFETCH(bool, unload);
        FormSet forms;
        ProbeForm dialog(forms);
        Timer timer;
        int ticks = 0;
        bool modalWhileTicking = true;
        QObject::connect(&timer, &Timer::Fired, [&] {
            modalWhileTicking = modalWhileTicking && dialog.Visible() && dialog.Window()->isModal();
            if (++ticks == 5)
                unload ? dialog.Unload() : dialog.Hide();
        });
        timer.SetInterval(10);
        timer.SetEnabled(true);

        dialog.ShowModal();

        QCOMPARE(ticks, 5);
        QVERIFY(modalWhileTicking);
        QCOMPARE(dialog.IsLoaded(), !unload);
        if (!unload)
            QVERIFY(!dialog.Window()->isModal());
    }

    // With key preview on (here switched on by Form_Load), every character
    // typed reaches Form_KeyPress once, before the focused control, which
    // still receives it. Alt combinations are mnemonics, not characters.
    void keyPreviewSeesEveryCharacterBeforeTheFocusedControl()
    {
        FormSet forms;
        ProbeForm form(forms);
        form.onLoad = [&] { form.SetKeyPreview(true); };
        form.Show();
        QApplication::setActiveWindow(form.Window());
        form.textProbe->setFocus();
        QTest::keyClicks(form.textProbe, QStringLiteral("Ab1"));
        QTest::keyClick(form.textProbe, Qt::Key_Return);
        QCOMPARE(form.keys, QStringLiteral("Ab1\r"));
        QCOMPARE(form.textProbe->toPlainText(), QStringLiteral("Ab1\n"));
        QTest::keyClick(form.textProbe, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(form.keys, QStringLiteral("Ab1\r"));
    }

    // With window click on, a left click anywhere in the window raises
    // Form_Click once, on a control as on the window itself, and the control
    // still takes its own click. Without it, or with another button, nothing.
    void windowClickSeesAClickAnywhereInTheWindow_data()
    {
        QTest::addColumn<Spot>("spot");
        QTest::newRow("window") << Spot::Background;
        QTest::newRow("label") << Spot::Label;
        QTest::newRow("button") << Spot::Button;
        QTest::newRow("list") << Spot::List;
        QTest::newRow("text") << Spot::Text;
    }
    void windowClickSeesAClickAnywhereInTheWindow()
    {
        QFETCH(Spot, spot);
        FormSet forms;
        ProbeForm form(forms);
        form.Show();
        QSignalSpy pressed(form.cmdProbe, &QPushButton::clicked);
        QTest::mouseClick(at(form, spot), Qt::LeftButton, {}, pointOf(form, spot));
        QCOMPARE(form.clicks, 0);

        form.SetWindowClick(true);
        QTest::mouseClick(at(form, spot), Qt::RightButton, {}, pointOf(form, spot));
        QCOMPARE(form.clicks, 0);
        QTest::mouseClick(at(form, spot), Qt::LeftButton, {}, pointOf(form, spot));
        QCOMPARE(form.clicks, 1);
        QCOMPARE(pressed.size(), spot == Spot::Button ? 2 : 0);
    }

    // A press in the window that is released outside it is no click; the
    // setting survives an unload and a new load.
    void aPressReleasedOutsideTheWindowIsNoClick()
    {
        FormSet forms;
        ProbeForm form(forms);
        form.SetWindowClick(true);
        form.Unload();
        form.Show();
        const QPoint outside(-5, form.labelProbe->height() / 2);
        QTest::mousePress(form.labelProbe, Qt::LeftButton);
        QTest::mouseRelease(form.labelProbe, Qt::LeftButton, {}, form.labelProbe->mapFrom(form.Window(), outside));
        QCOMPARE(form.clicks, 0);
        QTest::mouseClick(form.labelProbe, Qt::LeftButton);
        QCOMPARE(form.clicks, 1);
    }

    // With nothing focused the window itself takes the keys, and key preview
    // still sees each character once; the close box still unloads the form.
    void keyPreviewSeesEachCharacterOnceWhenNothingHasFocus()
    {
        FormSet forms;
        ProbeForm form(forms);
        form.SetKeyPreview(true);
        form.Show();
        QApplication::setActiveWindow(form.Window());
        for (QWidget* control : form.Window()->findChildren<QWidget*>())
            control->setFocusPolicy(Qt::NoFocus);
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        QTest::keyClicks(form.Window(), QStringLiteral("Ab"));
        QCOMPARE(form.keys, QStringLiteral("Ab"));
        form.Window()->close();
        QVERIFY(!form.IsLoaded());
        QCOMPARE(form.unloads, 1);
    }

    // Geometry is read and set in twips, 15 to a pixel.
    void formGeometryIsInTwips()
    {
        FormSet forms;
        ProbeForm form(forms);
        form.SetLeft(1500);
        form.SetTop(300);
        QCOMPARE(form.Window()->pos(), QPoint(100, 20));
        QCOMPARE(form.Left(), 1500);
        QCOMPARE(form.Top(), 300);
        form.SetHeight(7665);
        QCOMPARE(form.Height(), 7665);
    }
};

WORDROP_TEST_MAIN(TestForms)
#include "test_forms.moc"
