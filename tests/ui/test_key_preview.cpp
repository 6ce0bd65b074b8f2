// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "probe_form.h"
#include "tests/support/test_main.h"
#include "tests/support/xdotool.h"

namespace {

// Counts the key presses a control receives.
struct KeyCounter : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        return false;
    }
};

}

// On a real X display a focused list, button or text box takes the letters
// typed before its window would. These tests type with xdotool on the
// private server that with_xvfb.sh starts.
class TestKeyPreview : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X display: run through with_xvfb.sh");
    }

    // Every letter typed reaches Form_KeyPress once while a child control
    // has the focus, and the control still receives and uses it.
    void typedLettersReachTheFormBeforeTheFocusedControl_data()
    {
        QTest::addColumn<int>("control");
        QTest::newRow("button") << 0;
        QTest::newRow("list") << 1;
        QTest::newRow("text box") << 2;
    }
    void typedLettersReachTheFormBeforeTheFocusedControl()
    {
        QFETCH(int, control);
        FormSet forms;
        ProbeForm form(forms, QStringLiteral("Key preview ") + QTest::currentDataTag());
        form.SetKeyPreview(true);
        form.Show();
        QWidget* window = form.Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget* focused = control == 0 ? static_cast<QWidget*>(form.cmdProbe)
            : control == 1                ? static_cast<QWidget*>(form.listProbe)
                                          : static_cast<QWidget*>(form.textProbe);
        focused->setFocus();
        KeyCounter counter;
        focused->installEventFilter(&counter);

        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        QTRY_VERIFY(window->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("plum")}));

        QTRY_COMPARE(form.keys, QStringLiteral("plum"));
        QTRY_COMPARE(counter.presses, 4);
        if (focused == form.listProbe)
            QCOMPARE(form.listProbe->currentItem()->text(), QStringLiteral("plum"));
        if (focused == form.textProbe)
            QCOMPARE(form.textProbe->toPlainText(), QStringLiteral("plum"));
        form.Unload();
    }
};

WORDROP_TEST_MAIN(TestKeyPreview)
#include "test_key_preview.moc"
