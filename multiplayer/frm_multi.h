// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "multiplayer/peer_link.h"
#include "ui/form.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TextBox;

// The Start Multiplayer Game dialog: host a game or join one. It makes the
// link to the other player and, once connected, hands it to the main window
// and closes.
class frmMulti : public Form {
    Q_OBJECT
public:
    static constexpr quint16 GamePort = 22222;
    // The client area while the player chooses a side, in twips; the
    // addresses the waiting host shows are added below.
    static constexpr int ClientWidth = 4575;
    static constexpr int ChoosingHeight = 3240;
    static constexpr int AddressesHeight = 1335;

    // Once connected the dialog hands the link over, and which side this is.
    using Connected = std::function<void(std::unique_ptr<PeerLink> link, bool host)>;
    frmMulti(FormSet& forms, Connected connected);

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
    void tcpConnect_Error(qint16 number, const QString& description);

    // The link being made; none once handed over, or while not loaded.
    PeerLink* link() const { return link_.get(); }

    // Controls, valid while the form is loaded.
    QRadioButton* optionServer = nullptr;
    QRadioButton* optionClient = nullptr;
    QGroupBox* frameClient = nullptr;
    QLineEdit* textHost = nullptr;
    TextBox* textAddresses = nullptr;  // shown while the host waits
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    QWidget* build() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    Connected connected_;
    std::unique_ptr<PeerLink> link_;
};
