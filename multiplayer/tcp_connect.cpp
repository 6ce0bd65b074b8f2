// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tcp_connect.h"

#include "common/failure.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <utility>

namespace {
[[noreturn]] void notClosed()
{
    throw Failure(QAbstractSocket::OperationError, TcpConnect::tr("Socket is already in use"));
}

// A move is a few short lines, and one must not wait for the peer's delayed
// acknowledgement of the one before it.
void lowDelay(QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

// Lets go of a socket without waiting: what is written still goes out, and
// it is deleted once it has closed.
void release(QTcpSocket* socket, QObject* owner)
{
    QObject::disconnect(socket, nullptr, owner, nullptr);
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QAbstractSocket::errorOccurred, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}
}

TcpConnect::TcpConnect(QObject* parent) : QObject(parent) {}

void TcpConnect::failNotConnected()
{
    throw Failure(NotConnectedError, tr("Socket is not connected"));
}

TcpConnect::~TcpConnect() = default;

template <typename Event>
void TcpConnect::post(Event event)
{
    QMetaObject::invokeMethod(
        this,
        [this, epoch = epoch_, event] {
            if (epoch == epoch_)
                event();
        },
        Qt::QueuedConnection);
}

void TcpConnect::listen()
{
    if (State() != SocketClosed)
        notClosed();
    Close();  // what is left of a failed attempt
    auto* server = new QTcpServer(this);
    if (!server->listen(QHostAddress::Any, localPort)) {
        const Failure failure(server->serverError(), server->errorString());
        delete server;
        throw failure;
    }
    server_ = server;
    connect(server, &QTcpServer::newConnection, this, &TcpConnect::takeRequests);
}

void TcpConnect::connectToHost()
{
    if (State() != SocketClosed)
        notClosed();
    Close();
    auto* socket = new QTcpSocket(this);
    carry(socket);
    connect(socket, &QAbstractSocket::connected, this, [this, socket] {
        lowDelay(socket);  // only a connected socket takes options
        post([this] { emit Connected(); });
    });
    socket->connectToHost(remoteHost, remotePort);
}

int TcpConnect::State() const
{
    if (server_)
        return SocketListening;
    if (!socket_)
        return SocketClosed;
    switch (socket_->state()) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState: return SocketConnecting;
    case QAbstractSocket::ConnectedState: return SocketConnected;
    default: return SocketClosed;
    }
}

void TcpConnect::Close()
{
    ++epoch_;
    if (QTcpServer* server = std::exchange(server_, nullptr)) {
        server->close();
        server->deleteLater();
    }
    for (QTcpSocket* request : std::exchange(requests_, {}))
        release(request, this);
    if (QTcpSocket* socket = std::exchange(socket_, nullptr))
        release(socket, this);
}

// Each waiting connection is offered once, from the event loop; one that is
// not accepted then is dropped. After Close, none is offered.
void TcpConnect::takeRequests()
{
    while (server_ && server_->hasPendingConnections()) {
        QTcpSocket* request = server_->nextPendingConnection();
        request->setParent(this);
        const qint32 id = ++lastRequest_;
        requests_.insert(id, request);
        QMetaObject::invokeMethod(this, [this, id] { offer(id); }, Qt::QueuedConnection);
    }
}

void TcpConnect::offer(qint32 requestID)
{
    QTcpSocket* request = requests_.take(requestID);
    if (!request)
        return;
    offeredID_ = requestID;
    offered_ = request;
    emit ConnectionRequest(requestID);
    offeredID_ = 0;
    if (QTcpSocket* left = std::exchange(offered_, nullptr))
        release(left, this);
}

void TcpConnect::Accept(qint32 requestID)
{
    if (requestID != offeredID_ || !offered_)
        throw Failure(QAbstractSocket::OperationError, tr("No such connection request"));
    if (socket_)
        notClosed();
    QTcpSocket* socket = std::exchange(offered_, nullptr);
    carry(socket);
    // What the peer sent, or its close, before we took it has had no event yet.
    if (socket->bytesAvailable() > 0)
        received();
    if (socket->state() != QAbstractSocket::ConnectedState)
        post([this] { emit Closed(); });
}

void TcpConnect::carry(QTcpSocket* socket)
{
    socket_ = socket;
    lowDelay(socket);
    socket->setReadBufferSize(MaxUnread);
    connect(socket, &QIODevice::readyRead, this, &TcpConnect::received);
    connect(socket, &QAbstractSocket::disconnected, this, &TcpConnect::peerClosed);
    connect(socket, &QAbstractSocket::errorOccurred, this, &TcpConnect::failed);
}

void TcpConnect::received()
{
    post([this] { emit DataArrival(BytesUnread()); });
}

// Our own Close disconnects first, so a disconnection seen here is the
// peer's close or follows an error, which has had its own event.
void TcpConnect::peerClosed()
{
    if (socket_->bytesAvailable() > 0)
        received();
    if (socket_->error() == QAbstractSocket::RemoteHostClosedError)
        post([this] { emit Closed(); });
}

void TcpConnect::failed()
{
    // The peer's close comes as Closed once the socket has disconnected.
    if (socket_->error() == QAbstractSocket::RemoteHostClosedError)
        return;
    post([this, number = qint16(socket_->error()), text = socket_->errorString()] { emit Error(number, text); });
}

void TcpConnect::SendData(QByteArrayView data)
{
    if (State() != SocketConnected)
        failNotConnected();
    if (socket_->write(data.data(), data.size()) != data.size())
        throw Failure(socket_->error(), socket_->errorString());
}

QByteArray TcpConnect::GetData()
{
    return socket_ ? socket_->readAll() : QByteArray();
}

qsizetype TcpConnect::BytesToWrite() const
{
    return socket_ ? socket_->bytesToWrite() : 0;
}

qsizetype TcpConnect::BytesUnread() const
{
    return socket_ ? socket_->bytesAvailable() : 0;
}
