// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players.h"

#include "free_port.h"
#include "multiplayer/frm_multi.h"
#include "game/frm_hangman.h"
#include "ui/controls.h"
#include "ui/message_log.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {
// A dialog nobody answered would wait for ever; this ends the wait.
void giveUpLater(Wordrop& game)
{
    // The timer is parented to the dialog, so it dies with it. It closes the dialog only if it is
    // still loaded and shown after 15 seconds, and leaves it alone if the test already finished
    // with it.
    QTimer::singleShot(15000, &game.multi(), [&game] {
        if (game.multi().IsLoaded() && game.multi().Visible())
            game.multi().Unload();
    });
}
}

BoxWatch::BoxWatch()
{
    // An application-wide filter sees every object's events, so boxes raised by either game copy
    // are caught.
    qApp->installEventFilter(this);
}

BoxWatch::~BoxWatch()
{
    qApp->removeEventFilter(this);
}

bool BoxWatch::eventFilter(QObject* watched, QEvent* event)
{
    // A chat window stays up; each line it shows counts as a box of its own.
    auto* log = qobject_cast<MessageLog*>(watched);
    // A log can be shown more than once. The check stops a second connection, which would record
    // every chat line twice.
    if (log && event->type() == QEvent::Show && !watchedLogs_.contains(log)) {
        watchedLogs_.append(log);
        QObject::connect(log, &MessageLog::added, this,
                         [this, log](const QString& line) { boxes.append({log->windowTitle(), line, true}); });
    }
    auto* box = qobject_cast<QMessageBox*>(watched);
    // Only non-spontaneous Show events count, so a window system re-exposing a box does not record
    // it again.
    if (box && event->type() == QEvent::Show && !event->spontaneous()) {
        boxes.append({box->windowTitle(), box->text(), box->textFormat() == Qt::PlainText});
        // The answer is deferred until the box has finished showing. It is tied to the box, so it
        // is dropped if the box is already gone. With no answer set, the box is simply confirmed
        // with Ok.
        QTimer::singleShot(0, box, [this, box] {
            if (answer)
                answer(box);
            else
                box->button(QMessageBox::Ok)->click();
        });
    }
    // The base result lets every event reach its target unchanged.
    return QObject::eventFilter(watched, event);
}

void hostGame(Wordrop& game, const std::function<void()>& whileWaiting)
{
    // The guest's join runs from inside this callback, after Start was clicked, so the host is
    // already listening.
    answerNextModal(nullptr, [&game, whileWaiting](QWidget*) {
        game.multi().cmdStart->click();
        whileWaiting();
    });
    giveUpLater(game);
    // Both the answer and the give-up timer are in place before the click that brings up the
    // dialog.
    game.hangman().mnuGameMulti_Click();
}

void joinGame(Wordrop& game, const QString& address)
{
    answerNextModal(nullptr, [&game, address](QWidget*) {
        frmMulti& dialog = game.multi();
        dialog.optionClient->click();
        dialog.textHost->setText(address);
        dialog.cmdStart->click();
    });
    giveUpLater(game);
    game.hangman().mnuGameMulti_Click();
}

GameCopy::GameCopy(const GameFolder& folder, quint16 port) : app(std::make_unique<Wordrop>(folder.path()))
{
    app->multi().port = port;
    main().Show();
}

frmHangman& GameCopy::main()
{
    return app->hangman();
}

void GameCopy::playList(std::initializer_list<QStringView> words)
{
    app->game.InitPlayList();
    for (QStringView word : words)
        app->game.AddWord(word);
    app->game.seed(1);
}

int letterIndex(QChar letter)
{
    // 'A' gives 0 and 'Z' gives 25. Lowercase letters fall outside 0–25, so callers must pass
    // capitals.
    return letter.unicode() - u'A';
}

QString storedMinimumWordLength()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Wordrop 3.0"));
    // A missing key yields an empty string.
    return settings.value(QStringLiteral("Settings/Minimum Word Length")).toString();
}

void chat(GameCopy& player, const QString& text, bool cancel)
{
    answerNextModal(nullptr, [text, cancel](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        // Any other modal is left unanswered.
        if (!box)
            return;
        box->setTextValue(text);
        cancel ? box->reject() : box->accept();
    });
    player.main().mnuGameSend_Click();
}

bool sameLetters(frmHangman& host, frmHangman& guest)
{
    using Mark = LetterButton::Mark;
    int unknown = 0;
    for (int i = 0; i < 26; ++i) {
        const Mark atHost = host.cmdLetter[i]->mark();
        const Mark atGuest = guest.cmdLetter[i]->mark();
        if (host.cmdLetter[i]->isEnabled() != guest.cmdLetter[i]->isEnabled())
            return false;
        // Once the word is over, the host may reveal one missed letter the guest never saw. For
        // example, host Q=Miss and guest Q=None counts 1 and passes, while two such letters fail.
        // Enabled states must match for all 26 letters.
        if (atHost == Mark::Miss && atGuest == Mark::None && host.GameState == StateWordOver)
            ++unknown;
        else if (atHost != atGuest)
            return false;
    }
    return unknown <= 1;
}

// port must be declared before host and guest, because members initialise in declaration order and
// both copies read it.
Players::Players() : port(freePort()), host(folder, port), guest(folder, port) {}

void Players::connect(const QString& address)
{
    hostGame(*host.app, [this, address] { joinGame(*guest.app, address); });
}

void RawPeer::listen(quint16 port)
{
    if (!server.listen(QHostAddress::LocalHost, port))
        qFatal("raw peer cannot listen: %s", qPrintable(server.errorString()));
    // Each new connection replaces socket, so only the latest one is read from.
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this] { carry(server.nextPendingConnection()); });
}

void RawPeer::join(quint16 port)
{
    // Reading is hooked up before connecting, so no early bytes are missed. The server owns the
    // socket.
    auto* s = new QTcpSocket(&server);
    carry(s);
    s->connectToHost(QHostAddress::LocalHost, port);
}

void RawPeer::carry(QTcpSocket* s)
{
    socket = s;
    QObject::connect(s, &QIODevice::readyRead, s, [this, s] { received += s->readAll(); });
}

bool RawPeer::connected()
{
    return QTest::qWaitFor([this] { return socket && socket->state() == QAbstractSocket::ConnectedState; });
}

void RawPeer::send(const QByteArray& bytes)
{
    socket->write(bytes);
    socket->flush();
}

QList<QByteArray> RawPeer::lines() const
{
    // The text after the last carriage return is still incomplete. For example, "A\rB\rC" gives A
    // and B, and an empty buffer gives no lines.
    QList<QByteArray> cut = received.split('\r');
    cut.removeLast();  // what follows the last carriage return
    return cut;
}

namespace {
// Waits for one more box than `before` when `box` is set.
bool boxCame(const BoxWatch& watch, qsizetype before, bool box)
{
    // With box false, this returns true at once without waiting.
    return !box || QTest::qWaitFor([&] { return watch.boxes.size() > before; });
}
}

GuestUnderTest::GuestUnderTest() : port(freePort()), guest(folder, port) {}

bool GuestUnderTest::join()
{
    host.listen(port);
    joinGame(*guest.app, QStringLiteral("127.0.0.1"));
    return host.connected() && guest.app->multiplayer.IsClient;
}

bool GuestUnderTest::deliver(const QByteArray& bytes, bool box)
{
    const qsizetype before = watch.boxes.size();
    host.send(bytes);
    if (!boxCame(watch, before, box))
        return false;
    // Markers run #1, #2 and so on. Seeing the latest one proves that every byte sent before it
    // was handled.
    const QString marker = QStringLiteral("#%1").arg(++markers);
    // Its own line, whatever rest the bytes left unterminated.
    host.send("\rL3" + marker.toLatin1() + '\r');
    return QTest::qWaitFor([&] { return main().labelAttemptCount->Caption() == marker; });
}

HostUnderTest::HostUnderTest() : port(freePort()), host(folder, port) {}

bool HostUnderTest::connect()
{
    hostGame(*host.app, [this] { guest.join(port); });
    // The idle gallows would keep sending its frames.
    main().timerHang->SetEnabled(false);
    return guest.connected() && host.app->multiplayer.IsServer
           && QTest::qWaitFor([this] { return guest.lines().contains("D:Waiting for Player 1 to start game ..."); });
}

bool HostUnderTest::deliver(const QByteArray& bytes, bool box)
{
    const qsizetype before = watch.boxes.size();
    guest.send(bytes);
    if (!boxCame(watch, before, box))
        return false;
    const QString marker = QStringLiteral("#%1").arg(++markers);
    guest.send("\rM:" + marker.toLatin1() + '\r');
    // The M: marker comes back as a box whose text is the marker itself.
    return QTest::qWaitFor([&] { return !watch.boxes.isEmpty() && watch.boxes.last().text == marker; });
}

QList<QByteArray> HostUnderTest::takeSent()
{
    const QList<QByteArray> lines = guest.lines();
    // Only the unterminated tail is kept, so the next call returns only new lines. With no
    // carriage return, lastIndexOf gives -1 and the whole buffer stays.
    guest.received = guest.received.mid(guest.received.lastIndexOf('\r') + 1);
    return lines;
}
