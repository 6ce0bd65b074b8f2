// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "multiplayer/line_framing.h"
#include "multiplayer/tcp_connect.h"
#include "multiplayer/wire_message.h"
#include "ui/form.h"

#include <deque>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Wordrop;

// The Start Multiplayer Game dialog: host a game or join one. It owns the
// socket for as long as the two-player game lasts; once connected it is
// hidden, not closed, and every message goes through it both ways.
class frmMulti : public Form {
    Q_OBJECT
public:
    static constexpr quint16 GamePort = 22222;

    explicit frmMulti(Wordrop& app);

    // The port the host listens on and the guest connects to. Fixed for the
    // player; tests move it off the game's port.
    quint16 port = GamePort;

    void optionServer_Click();
    void optionClient_Click();
    void textHost_KeyPress(int charCode);
    void cmdStart_Click();
    void cmdCancel_Click();

    void tcpConnect_ConnectionRequest(qint32 requestID);
    void tcpConnect_Connect();
    void tcpConnect_DataArrival(qint64 bytesTotal);
    void tcpConnect_Close();
    void tcpConnect_Error(qint16 number, const QString& description);

    // One message to the other player; fails at once without a connection.
    void send(WireKey key, QStringView payload);

    // Controls, valid while the form is loaded.
    QRadioButton* optionServer = nullptr;
    QRadioButton* optionClient = nullptr;
    QGroupBox* frameClient = nullptr;
    QLineEdit* textHost = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Closed whenever the form is not loaded: unloading closes it.
    TcpConnect tcpConnect;

protected:
    QWidget* build() override;
    void Form_Unload() override;

private:
    void applyLine(const WireLine& line);
    void applyGuess(QStringView payload);

    Wordrop& app;
    // What the connection has brought and not yet applied: the unterminated
    // rest, and the arrivals waiting behind one that waits in a message box.
    QByteArray lineRest_;
    std::deque<FramedLines> arrivals_;
    bool applying_ = false;
};
