// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players.h"
#include "game/frm_hangman.h"
#include "tests/support/test_main.h"
#include "tests/support/xdotool.h"
#include "ui/message_log.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
bool windowManagerRuns()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
}

QString windowId(const QWidget* window)
{
    return QString::number(window->winId());
}

// Remembers whether a key reached any widget of this program.
struct KeySeen : QObject {
    Qt::Key key;
    bool seen = false;
    explicit KeySeen(Qt::Key key) : key(key) { qApp->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key)
            seen = true;
        return false;
    }
};

// How long the window manager may take to move the focus, in milliseconds.
constexpr int WindowManagerWait = 20000;

// Whether the host sent the letter states with `letter` disabled.
bool sentLetterOff(const QList<QByteArray>& lines, int letter)
{
    return std::any_of(lines.begin(), lines.end(),
                       [letter](const QByteArray& line) { return line.startsWith("L:") && line.mid(2 + letter, 1) == "0"; });
}
}

// The chat window under a real window manager (openbox, started here on the
// private X server of with_xvfb.sh), typed at with xdotool: a line from the
// other player must not take the keyboard from the word in play.
class TestChatFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X display: run through with_xvfb.sh");
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            QSKIP("openbox is not installed");
        windowManager_.start(QStringLiteral("openbox"), {});
        QVERIFY(windowManager_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(windowManagerRuns(), 10000);
    }

    void cleanupTestCase()
    {
        if (windowManager_.state() != QProcess::NotRunning) {
            windowManager_.terminate();
            windowManager_.waitForFinished();
        }
    }

    // On the host's turn the guest sends a chat line: the window shows it
    // without taking the keyboard, so the letter the host types next is
    // played. F6 takes the keyboard to the chat window, Enter closes it and
    // gives the keyboard back; a click takes it there too.
    void aChatLineLeavesTheKeyboardWithTheWord()
    {
        HostUnderTest game;
        QVERIFY(game.connect());
        frmHangman& host = game.main();
        game.host.playList({u"CAT"});
        host.StartWord();
        QCOMPARE(game.host.app->turns.turn(), Player::One);
        QWidget* window = host.Window();
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId(window)}));
        // The window manager may take its time on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), WindowManagerWait);

        game.guest.send("M:Player 2 : look\r");
        QTRY_COMPARE(window->findChildren<MessageLog*>().size(), 1);
        MessageLog* chat = window->findChildren<MessageLog*>().at(0);
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        // Time for the window manager to hand the focus over, as it did.
        QTest::qWait(500);

        constexpr int Q = 'Q' - 'A';
        QVERIFY(host.cmdLetter[Q]->isEnabled());
        QVERIFY(!sentLetterOff(game.guest.lines(), Q));
        const KeySeen typed(Qt::Key_Q);
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("q")}));
        QTRY_VERIFY(typed.seen);
        QTRY_VERIFY(!host.cmdLetter[Q]->isEnabled());
        QTRY_VERIFY(sentLetterOff(game.guest.lines(), Q));
        QVERIFY(window->isActiveWindow());
        QVERIFY(chat->isVisible());

        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("F6")}));
        QTRY_VERIFY_WITH_TIMEOUT(chat->isActiveWindow(), WindowManagerWait);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY(!chat->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), WindowManagerWait);

        game.guest.send("M:Player 2 : again\r");
        QTRY_VERIFY(chat->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), windowId(chat),
                         QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(chat->isActiveWindow(), WindowManagerWait);
    }

private:
    QProcess windowManager_;
};

WORDROP_TEST_MAIN(TestChatFocus)
#include "test_chat_focus.moc"
