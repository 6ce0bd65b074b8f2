// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "peer_link.h"

#include <QScopeGuard>

PeerLink::PeerLink()
{
    connect(&tcpConnect, &TcpConnect::DataArrival, this, &PeerLink::tcpConnect_DataArrival);
    connect(&tcpConnect, &TcpConnect::Closed, this, &PeerLink::tcpConnect_Close);
    connect(&tcpConnect, &TcpConnect::Error, this, &PeerLink::failed);
}

void PeerLink::send(WireKey key, QStringView payload)
{
    if (silent_)
        return;
    tcpConnect.SendData(encodeLine(key, payload));
    if (tcpConnect.BytesToWrite() > MaxUnsent) {
        hangUp();
        // Told from the event loop: the sender is in the middle of a move.
        QMetaObject::invokeMethod(this, &PeerLink::stalled, Qt::QueuedConnection);
    }
}

void PeerLink::close()
{
    open_ = false;
    tcpConnect.Close();
    lineRest_ = {};
}

void PeerLink::hangUp()
{
    silent_ = true;
    close();
}

// The peer is gone: what this side would still say has no one to reach,
// and is no failure of this side's.
void PeerLink::tcpConnect_Close()
{
    hangUp();
    emit closed();
}

qsizetype PeerLink::bytesHeld() const
{
    return tcpConnect.BytesUnread() + arrivalBytes_ + lineRest_.bytes.size();
}

// An arrival is what the socket holds when it is read. Handlers may wait in
// a message box meanwhile; the events that come then find the link busy and
// leave the bytes where they are, to be read by this loop afterwards.
void PeerLink::tcpConnect_DataArrival()
{
    if (applying_)
        return;
    applying_ = true;
    const auto done = qScopeGuard([this] {
        applying_ = false;
        arrivalBytes_ = 0;
    });
    while (open_) {
        const QByteArray data = tcpConnect.GetData();
        if (data.isEmpty())
            return;
        const FramedLines framed = takeLines(lineRest_, data);
        QList<WireLine> messages;
        messages.reserve(framed.lines.size());
        arrivalBytes_ = 0;
        for (const QByteArray& line : framed.lines) {
            messages << parseLine(line);
            arrivalBytes_ += line.size();
        }
        emit messagesArrived(messages, framed.lineDropped);
    }
}
