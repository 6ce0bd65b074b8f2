// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "probe_form.h"
#include "ui/hang_error.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"

#include "ui/services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// What a test saw of the failure box, answered with OK.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    int shown = 0;
};

void answerFailureBox(BoxSeen& seen)
{
    answerNextModal(nullptr, [&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = int(box->buttons().size());
        ++seen.shown;
        box->button(QMessageBox::Ok)->click();
    });
}

// A procedure without a guard of its own: its failure travels to its caller.
void unguardedStep(Label* label)
{
    label->SetCaption(QStringLiteral("7"));
}

}

class TestFailures : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The failure box: title "Wordrop Error", warning icon, one OK button, and
    // the label, " : ", the description, a carriage return, "Error Number : "
    // and the number in full, followed by what it means in brackets when that is given.
    void reportErrorShowsOneFixedWarningBox_data()
    {
        QTest::addColumn<qint32>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("numberName");
        QTest::addColumn<QString>("text");
        QTest::newRow("overflow") << 6 << "Overflow" << "Error" << "" << "Error : Overflow\rError Number : 6";
        QTest::newRow("empty description") << 5 << "" << "Error" << "" << "Error : \rError Number : 5";
        QTest::newRow("negative number") << -2 << "Lost" << "Connection Error" << ""
                                         << "Connection Error : Lost\rError Number : -2";
        QTest::newRow("beyond 16 bits") << 70'000 << "Big" << "Error" << "" << "Error : Big\rError Number : 70000";
        QTest::newRow("lowest 32-bit number") << std::numeric_limits<qint32>::min() << "<b>x</b>" << "Error" << ""
                                              << "Error : <b>x</b>\rError Number : -2147483648";
        QTest::newRow("number 0 with what it means") << 0 << "Connection refused" << "Connection Error"
                                                     << "Connection refused"
                                                     << "Connection Error : Connection refused\r"
                                                        "Error Number : 0 (Connection refused)";
    }
    void reportErrorShowsOneFixedWarningBox()
    {
        QFETCH(qint32, number);
        QFETCH(QString, description);
        QFETCH(QString, label);
        QFETCH(QString, numberName);
        QFETCH(QString, text);
        BoxSeen seen;
        answerFailureBox(seen);
        ReportError(number, description, label, numberName);
        QCOMPARE(seen.shown, 1);
        QCOMPARE(seen.title, QStringLiteral("Wordrop Error"));
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, 1);
    }

    // A failure anywhere under a guarded procedure, here in an unguarded
    // Change handler two calls down, abandons the rest of the body, is
    // reported once with the procedure's label and closes the owning form.
    void aGuardedFailureClosesItsForm()
    {
        FormSet forms;
        ProbeForm form(forms);
        form.Show();
        QObject::connect(form.labelProbe, &Label::Change, [] { throw Failure(6, QStringLiteral("Overflow")); });
        BoxSeen seen;
        answerFailureBox(seen);
        bool rest = false;

        runOrReportAndClose(QStringLiteral("Error"), &form, [&] {
            unguardedStep(form.labelProbe);
            rest = true;
        });

        QVERIFY(!rest);
        QCOMPARE(seen.shown, 1);
        QCOMPARE(seen.text, QStringLiteral("Error : Overflow\rError Number : 6"));
        QVERIFY(!form.IsLoaded());
        QCOMPARE(form.unloads, 1);
        QCOMPARE(forms.loadedCount(), 0);
    }

    // A guard without an owner reports the failure and leaves every form
    // open; a body that does not fail shows nothing.
    void aGuardWithoutOwnerOnlyReports()
    {
        FormSet forms;
        ProbeForm form(forms);
        form.Show();
        BoxSeen seen;
        answerFailureBox(seen);
        runOrReportAndClose(QStringLiteral("Connection Error"), nullptr, [] { throw Failure(-1, QStringLiteral("Bad message")); });
        QCOMPARE(seen.text, QStringLiteral("Connection Error : Bad message\rError Number : -1"));
        QVERIFY(form.IsLoaded());

        bool ran = false;
        runOrReportAndClose(QStringLiteral("Error"), &form, [&] { ran = true; });
        QVERIFY(ran);
        QCOMPARE(seen.shown, 1);
        QVERIFY(form.IsLoaded());
    }

    // Guarded procedures call one another. A failure in an inner one is
    // reported with the inner label and closes its window; the outer one
    // then stops too rather than run on into the closed window. An inner
    // guard that closes nothing lets the outer one go on.
    void anInnerFailureThatClosedTheWindowStopsTheOuterProcedure_data()
    {
        QTest::addColumn<bool>("innerCloses");
        QTest::newRow("inner closes the window") << true;
        QTest::newRow("inner only reports") << false;
    }
    void anInnerFailureThatClosedTheWindowStopsTheOuterProcedure()
    {
        QFETCH(bool, innerCloses);
        FormSet forms;
        ProbeForm form(forms);
        form.Show();
        BoxSeen seen;
        answerFailureBox(seen);
        bool outerRanOn = false;

        runOrReportAndClose(QStringLiteral("Outer"), &form, [&] {
            runOrReportAndClose(QStringLiteral("Inner"), innerCloses ? &form : nullptr,
                                [] { throw Failure(6, QStringLiteral("Overflow")); });
            outerRanOn = true;
        });

        QCOMPARE(outerRanOn, !innerCloses);
        QCOMPARE(seen.shown, 1);
        QCOMPARE(seen.text, QStringLiteral("Inner : Overflow\rError Number : 6"));
        QCOMPARE(form.IsLoaded(), !innerCloses);
    }

    // A procedure waiting in a message box is not the caller of what the
    // box's event loop runs meanwhile: a failure there that closes another
    // window ends only that event, and the waiting procedure goes on.
    void aFailureInAnEventBehindAMessageBoxEndsOnlyThatEvent()
    {
        FormSet forms;
        ProbeForm waiting(forms);
        ProbeForm failing(forms);
        waiting.Show();
        failing.Show();
        QStringList boxes;
        // Closes the box on top once its loop runs, noting its text.
        const auto closeTopBoxSoon = [&boxes] {
            QTimer::singleShot(0, [&boxes] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                boxes << box->text();
                box->button(QMessageBox::Ok)->click();
            });
        };
        bool waitedOn = false;
        runOrReportAndClose(QStringLiteral("Waiting"), &waiting, [&] {
            QTimer::singleShot(0, &failing, [&] {
                closeTopBoxSoon();
                runOrReportAndClose(QStringLiteral("Event"), &failing, [] { throw Failure(5, QStringLiteral("Bad")); });
                closeTopBoxSoon();
            });
            MsgBox(QStringLiteral("hold on"), MsgBoxStyle::OkOnly, QStringLiteral("Box"));
            waitedOn = true;
        });
        QVERIFY(waitedOn);
        QVERIFY(waiting.IsLoaded());
        QVERIFY(!failing.IsLoaded());
        QCOMPARE(boxes, (QStringList{"Event : Bad\rError Number : 5", "hold on"}));
    }
};

WORDROP_TEST_MAIN(TestFailures)
#include "test_failures.moc"
