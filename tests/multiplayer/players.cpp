#include "players.h"

#include "free_port.h"
#include "multiplayer/frm_multi.h"
#include "shell/frm_hangman.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {
// A dialog nobody answered would wait for ever; this ends the wait.
void giveUpLater(Wordrop& game)
{
    QTimer::singleShot(15000, &game.multi(), [&game] {
        if (game.multi().IsLoaded() && game.multi().Visible())
            game.multi().Unload();
    });
}
}

void answerNextMessageBox(ModalSeen* seen, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const auto poll = std::make_shared<std::function<void()>>();
    *poll = [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (clock.elapsed() < timeoutMs)
                QTimer::singleShot(10, *poll);
            return;
        }
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, *poll);
}

void hostGame(Wordrop& game, const std::function<void()>& whileWaiting)
{
    answerNextModal(nullptr, [&game, whileWaiting](QWidget*) {
        game.multi().cmdStart->click();
        whileWaiting();
    });
    giveUpLater(game);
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

Player::Player(const GameFolder& folder, quint16 port) : app(std::make_unique<Wordrop>(folder.path()))
{
    app->multi().Port = port;
    main().Show();
}

frmHangman& Player::main()
{
    return app->hangman();
}

void Player::playList(std::initializer_list<QStringView> words)
{
    app->game.InitPlayList();
    for (QStringView word : words)
        app->game.AddWord(word);
    app->game.Seed(1);
}

Players::Players() : port(freePort()), host(folder, port), guest(folder, port) {}

void Players::connect(const QString& address)
{
    hostGame(*host.app, [this, address] { joinGame(*guest.app, address); });
}

void RawPeer::listen(quint16 port)
{
    if (!server.listen(QHostAddress::LocalHost, port))
        qFatal("raw peer cannot listen: %s", qPrintable(server.errorString()));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this] { carry(server.nextPendingConnection()); });
}

void RawPeer::join(quint16 port)
{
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
    QList<QByteArray> cut = received.split('\r');
    cut.removeLast();  // what follows the last carriage return
    return cut;
}
