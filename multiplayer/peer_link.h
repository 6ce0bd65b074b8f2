// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "multiplayer/line_framing.h"
#include "multiplayer/tcp_connect.h"
#include "multiplayer/wire_message.h"

#include <QList>
#include <QObject>

// The connection to the other player once made: it carries the socket, cuts
// what arrives into messages and hands them on an arrival at a time.
//
// While one arrival is being applied (a chat line waiting in its box, say)
// nothing more is read: what the peer sends meanwhile waits in the socket
// and then in the network, so a peer that floods us is held back by TCP
// rather than by our memory. The wire bytes held at any moment are at most
// MaxHeld: unread in the socket, the arrival in hand, and the rest of a line
// begun but not yet ended.
class PeerLink : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype MaxHeld = 2 * TcpConnect::MaxUnread + 2 * MaxLineRest;
    // What may wait to be sent. A peer that leaves more than this unread is
    // not playing: the link stops sending and reports it stalled.
    static constexpr qsizetype MaxUnsent = 1024 * 1024;
    static constexpr qint16 StalledError = -2;

    PeerLink();

    // Listens, connects and accepts for the connection dialog; then carries
    // the connection.
    TcpConnect tcpConnect;

    // One message; fails at once without a working connection.
    void send(WireKey key, QStringView payload);
    // Drops the connection after a failure: later sends fail.
    void close();
    // This side ends the game: the connection closes and, there being no one
    // left to talk to, whatever would still be sent is dropped.
    void hangUp();
    bool isOpen() const { return open_; }
    qsizetype bytesHeld() const;

signals:
    // The complete lines of one arrival, in the order they came. The next
    // arrival is read only once every handler of this one has returned.
    // `lineDropped`: a line ran past MaxLineRest and was dropped.
    void messagesArrived(const QList<WireLine>& messages, bool lineDropped);
    // The peer closed the connection; the link has hung up.
    void closed();
    // The connection failed after it was made.
    void failed(qint16 number, const QString& description);
    // The peer left more than MaxUnsent unread; the link has closed.
    void stalled();

private:
    void tcpConnect_DataArrival();
    void tcpConnect_Close();

    LineRest lineRest_;
    qsizetype arrivalBytes_ = 0;
    bool applying_ = false;
    bool open_ = true;
    bool silent_ = false;  // whatever would still be sent is dropped
};
