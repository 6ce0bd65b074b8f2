// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players.h"
#include "game/frm_hangman.h"
#include "tests/support/modal.h"
#include "tests/support/test_main.h"
#include "ui/controls.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpSocket>

namespace {
// A left click as the window system delivers it, so a window held behind a
// modal one does not get it.
void clickOnScreen(QWidget* widget)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(window, widget->rect().center()));
}
}

// Either side leaving ends both programs, each through its shutdown with its
// settings saved.
class TestLeaving : public QObject {
    Q_OBJECT
private slots:
    // The box holds nothing up, so the player may go on using the window
    // before answering it; or a dialog is open when it comes. Whatever the
    // window then sends finds the link hung up and is dropped without a
    // word: the guest is gone, which is no failure. A box that comes while a
    // dialog is open goes over that dialog, in front, where a click answers
    // it.
    void afterTheGuestLeftTheHostEndsWithOneBoxAndItsSettingsSaved_data()
    {
        QTest::addColumn<QString>("use");
        QTest::newRow("About open when the guest leaves") << "About open";
        QTest::newRow("Options open when the guest leaves") << "Options open";
        QTest::newRow("About opened and closed") << "About";
        QTest::newRow("a letter chosen") << "letter";
        QTest::newRow("the mute picture clicked") << "mute";
    }
    void afterTheGuestLeftTheHostEndsWithOneBoxAndItsSettingsSaved()
    {
        QFETCH(QString, use);
        HostUnderTest side;
        QVERIFY(side.connect());
        frmHangman& main = side.main();
        side.host.app->options.TimeCheck = 30;  // a clock that would send every second
        side.host.playList({u"CAT"});
        main.StartWord();  // Player 1's turn
        main.imgSoundOn_Click();
        side.host.app->options.MinWordLength = 7;
        QSignalSpy ended(&side.host.app->forms, &FormSet::lastFormUnloaded);
        bool boxInFront = false;
        bool answered = false;
        side.watch.answer = [&](QMessageBox* shown) {
            if (shown->windowTitle() != u"Connection Closed") {
                shown->button(QMessageBox::Ok)->click();
                return;
            }
            const QPointer<QMessageBox> box = shown;  // a failure may close the window, and the box with it
            boxInFront = QApplication::activeModalWidget() == box;
            if (use == u"About") {
                answerNextModal(nullptr, [](QWidget* about) { clickOnScreen(about); });
                main.mnuHelpAbout_Click();
            } else if (use == u"letter") {
                clickOnScreen(main.cmdLetter[letterIndex(u'Z')]);
            } else if (use == u"mute") {
                clickOnScreen(main.imgSoundOff);
            }
            if (!box)
                return;
            QObject::connect(box, &QMessageBox::finished, box, [&answered] { answered = true; });
            clickOnScreen(box->button(QMessageBox::Ok));
            if (!answered)
                box->button(QMessageBox::Ok)->click();  // so that the test goes on to fail
        };
        const auto leave = [&side](QWidget*) { side.guest.socket->disconnectFromHost(); };
        if (use == u"About open") {
            answerNextModal(nullptr, leave);
            main.mnuHelpAbout_Click();
        } else if (use == u"Options open") {
            answerNextModal(nullptr, leave);
            main.mnuViewOptions_Click();
        } else {
            leave(nullptr);
        }
        QVERIFY(ended.size() == 1 || ended.wait());
        QVERIFY(answered);
        QCOMPARE(side.watch.boxes.size(), 1);
        QCOMPARE(side.watch.boxes.at(0).title, QStringLiteral("Connection Closed"));
        QCOMPARE(side.watch.boxes.at(0).text, QStringLiteral("Multiplayer Connection Closed, Please Restart"));
        QCOMPARE(boxInFront, use.endsWith(u" open"));
        QCOMPARE(side.host.app->forms.loadedCount(), 0);
        QCOMPARE(storedMinimumWordLength(), QStringLiteral("7"));
    }

    // This side leaving saves its settings first, and only then hangs up:
    // when its connection starts to close, the settings are stored.
    void leavingSavesTheSettingsBeforeHangingUp()
    {
        HostUnderTest side;
        QVERIFY(side.connect());
        frmHangman& main = side.main();
        side.host.app->options.MinWordLength = 5;
        auto* socket = side.host.app->multiplayer.link->tcpConnect.findChild<QTcpSocket*>();
        QVERIFY(socket);
        QString storedAtHangUp;
        QObject::connect(socket, &QAbstractSocket::stateChanged, socket, [&storedAtHangUp] {
            if (storedAtHangUp.isNull())
                storedAtHangUp = storedMinimumWordLength();
        });
        main.mnuGameExit_Click();
        QCOMPARE(side.host.app->forms.loadedCount(), 0);
        QCOMPARE(storedAtHangUp, QStringLiteral("5"));
        QTRY_COMPARE(side.guest.socket->state(), QAbstractSocket::UnconnectedState);
    }
};

WORDROP_TEST_MAIN(TestLeaving)
#include "test_leaving.moc"
