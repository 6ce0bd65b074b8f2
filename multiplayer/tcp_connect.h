// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpServer;
class QTcpSocket;

// One TCP endpoint of the two-player game: it listens or connects, and then,
// on the same object, carries the one connection. Its events come from the
// event loop, never from inside one of its own calls and never while the
// socket underneath is busy, so a handler may close it or wait in a message
// box without pulling the socket from under itself.
class TcpConnect : public QObject {
    Q_OBJECT
public:
    enum SocketState : int { SocketClosed = 0, SocketListening = 1, SocketConnecting = 2, SocketConnected = 3 };
    // The failure of a send with no working connection.
    static constexpr qint16 NotConnectedError = -1;
    [[noreturn]] static void failNotConnected();
    // The most the socket reads ahead of GetData; past it, the peer waits.
    static constexpr qsizetype MaxUnread = 64 * 1024;

    explicit TcpConnect(QObject* parent = nullptr);
    ~TcpConnect() override;

    quint16 localPort = 0;
    QString remoteHost;  // a name, an IPv4 or an IPv6 address
    quint16 remotePort = 0;

    // On every local address, IPv4 and IPv6. Fails at once when it cannot
    // (the port taken); requests then come as ConnectionRequest.
    void listen();
    // The outcome comes as Connected or Error.
    void connectToHost();
    int State() const;
    // Stops listening or connecting, or drops the connection. No event of
    // what came before is delivered after it.
    void Close();
    // Takes the request being offered by ConnectionRequest as this object's connection.
    void Accept(qint32 requestID);
    // In order after earlier sends; fails at once without a working connection.
    void SendData(QByteArrayView data);
    // What has been received and not yet taken, up to MaxUnread; the rest
    // comes with a later DataArrival.
    QByteArray GetData();
    qsizetype BytesUnread() const;
    // Written and not yet taken by the network.
    qsizetype BytesToWrite() const;

    // Connected and Closed are the connect and close events, named apart
    // from the operations.
signals:
    void ConnectionRequest(qint32 requestID);
    void Connected();
    void DataArrival(qint64 bytesTotal);
    // The peer closed the connection; never raised for our own Close.
    void Closed();
    void Error(qint16 number, const QString& description);

private:
    void takeRequests();
    void offer(qint32 requestID);
    void carry(QTcpSocket* socket);
    void received();
    void peerClosed();
    void failed();
    // Delivers `event` from the event loop, unless Close comes first.
    template <typename Event>
    void post(Event event);

    QPointer<QTcpServer> server_;
    QPointer<QTcpSocket> socket_;
    QHash<qint32, QTcpSocket*> requests_;
    qint32 lastRequest_ = 0;
    qint32 offeredID_ = 0;
    QPointer<QTcpSocket> offered_;
    quint64 epoch_ = 0;  // raised by Close: events posted before it are void
};
