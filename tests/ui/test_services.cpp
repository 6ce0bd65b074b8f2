// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "probe_form.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"
#include "ui/services.h"
#include "ui/twips.h"
#include "ui/zoom.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <limits>

// Every test drives a dialog through answerNextModal, whose callback gets the open dialog and
// reports into locals captured by reference; only after the call returns do the checks run on
// those locals.
class TestServices : public QObject {
    Q_OBJECT
private slots:
    // Style 48 is the warning icon with one OK button, style 0 no icon; the
    // text is shown as written, never read as markup; MsgBox returns OK.
    void msgBoxShowsItsStyleAndPlainText_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("icon");
        QTest::newRow("exclamation") << 48 << int(QMessageBox::Warning);
        QTest::newRow("plain") << 0 << int(QMessageBox::NoIcon);
    }
    void msgBoxShowsItsStyleAndPlainText()
    {
        QFETCH(int, style);
        QFETCH(int, icon);
        // Starts at Critical, an icon neither row expects, so a callback that never runs fails the
        // icon check instead of passing by chance.
        QMessageBox::Icon seenIcon = QMessageBox::Critical;
        QString shownText;
        // Zero, so a callback that never runs fails the comparison with one button.
        int buttons = 0;
        ModalSeen seen;
        answerNextModal(&seen, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            seenIcon = box->icon();
            buttons = int(box->buttons().size());
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            // The text is taken only from a label set to plain text; if the label read it as
            // markup, shownText would stay empty and the comparison with "<b>x</b>" would fail.
            if (label && label->textFormat() == Qt::PlainText)
                shownText = label->text();
            // Clicking OK closes the box so MsgBox can return its result to the test.
            box->button(QMessageBox::Ok)->click();
        });
        // The text looks like markup on purpose: shown as written it keeps its tags, and read as
        // rich text it would turn into a bold "x".
        const int pressed = MsgBox(QStringLiteral("<b>x</b>"), style, QStringLiteral("Incoming Message"));
        QCOMPARE(pressed, MsgBoxResult::Ok);
        QCOMPARE(seen.title, QStringLiteral("Incoming Message"));
        QCOMPARE(int(seenIcon), icon);
        QCOMPARE(buttons, 1);
        QCOMPARE(shownText, QStringLiteral("<b>x</b>"));
    }

    // The input box gives the text typed, or "" when cancelled.
    void inputBoxGivesTheTextOrNothingWhenCancelled_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("result");
        QTest::newRow("OK") << true << QStringLiteral("hello");
        QTest::newRow("Cancel") << false << QString();
    }
    void inputBoxGivesTheTextOrNothingWhenCancelled()
    {
        QFETCH(bool, accept);
        QFETCH(QString, result);
        QString prompt;
        ModalSeen seen;
        answerNextModal(&seen, [&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            prompt = dialog->labelText();
            // The line is filled before both accept and reject, so the Cancel row shows that typed
            // text is thrown away rather than returned.
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("hello"));
            accept ? dialog->accept() : dialog->reject();
        });
        const QString text = InputBox(nullptr, QStringLiteral("Enter Message to Send"), QStringLiteral("Send Message"));
        QCOMPARE(seen.title, QStringLiteral("Send Message"));
        QCOMPARE(prompt, QStringLiteral("Enter Message to Send"));
        QCOMPARE(text, result);
    }

    // An event handled while a box is open may unload the window the box
    // belongs to: the box goes with it, and the call returns as if cancelled.
    void aBoxWhoseWindowIsUnloadedReturns_data()
    {
        QTest::addColumn<bool>("inputBox");
        QTest::newRow("message box") << false;
        QTest::newRow("input box") << true;
    }
    void aBoxWhoseWindowIsUnloadedReturns()
    {
        QFETCH(bool, inputBox);
        FormSet forms;
        ProbeForm form(forms);
        form.Show();
        // MsgBox gets no window argument; making the form active here is the only link this test
        // sets up between the form and the message box.
        QApplication::setActiveWindow(form.Window());
        // The timer fires 50 ms later, while the call below is still waiting on its open box, and
        // unloads the form from inside that wait; the reference capture is valid because the test
        // does not return before then.
        QTimer::singleShot(50, [&] { form.Unload(); });
        if (inputBox)
            QCOMPARE(InputBox(form.Window(), QStringLiteral("Enter Message to Send"), QStringLiteral("Send Message")),
                     QString());
        else
            QCOMPARE(MsgBox(QStringLiteral("Player 2 : hi"), 48, QStringLiteral("Incoming Message")), MsgBoxResult::Ok);
        // The form must really be gone, not just hidden behind the box that closed.
        QVERIFY(!form.IsLoaded());
    }

    // The clipboard receives plain text only.
    void clipboardGetsPlainText()
    {
        // Text that looks like HTML, so an HTML copy on the clipboard would be easy to spot.
        ClipboardSetText(QStringLiteral("<i>W_RD</i>"));
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QStringLiteral("<i>W_RD</i>"));
        QVERIFY(!data->hasHtml());
    }

    // Layout numbers in twips become pixels at 15 twips a pixel, rounded to
    // the nearest pixel; the screen's size comes back in twips.
    void twipsBecomePixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        // 7 / 15 = 0.47 rounds down to 0, and 8 / 15 = 0.53 rounds up to 1.
        QTest::newRow("under half a pixel") << 7 << 0;
        QTest::newRow("half a pixel and more") << 8 << 1;
        // Rounding is symmetric: -8 / 15 = -0.53 becomes -1, not 0.
        QTest::newRow("negative") << -8 << -1;
        QTest::newRow("window width") << 6240 << 416;
        // 4695 / 15 = 313 exactly.
        QTest::newRow("odd size") << 4695 << 313;
        // 2147483647 / 15 = 143165576.47, so it rounds down; the extremes show the conversion does
        // not overflow.
        QTest::newRow("32-bit maximum") << std::numeric_limits<int>::max() << 143165576;
        // -2147483648 / 15 = -143165576.53, which rounds away from zero to -143165577.
        QTest::newRow("32-bit minimum") << std::numeric_limits<int>::min() << -143165577;
    }
    void twipsBecomePixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixels(twips), pixels);
        // Each field of the rectangle is converted the same way: y 15 becomes 1 and height 30
        // becomes 2, while x and width follow the row.
        QCOMPARE(Zoom::rect(twips, 15, twips, 30), QRect(pixels, 1, pixels, 2));
    }
    void screenSizeIsInTwips()
    {
        const QSize pixels = QGuiApplication::primaryScreen()->size();
        // Each axis is multiplied by 15, so a 1920 x 1080 screen gives 28800 x 16200.
        QCOMPARE(ScreenSizeTwips(), QSize(pixels.width() * 15, pixels.height() * 15));
    }
};

WORDROP_TEST_MAIN(TestServices)
#include "test_services.moc"
