// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_multi.h"

#include "common/failure.h"
#include "multiplayer/host_addresses.h"
#include "settings/options.h"
#include "ui/hang_error.h"
#include "ui/controls.h"
#include "ui/dialog_window.h"
#include "ui/services.h"
#include "ui/zoom.h"

#include <QAbstractSocket>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace {
// What a failed join tried, and what the players can do about it.
QString joinFailure(const QString& description, const QString& host, quint16 port)
{
    //: %1 is the host typed, %2 the port.
    const QString tried = frmMulti::tr("Could not reach \"%1\" on TCP port %2.").arg(host, QString::number(port));
    //: %1 is the port. "Wait" is the host's button, as this dialog names it.
    const QString advice = frmMulti::tr("Check the address, and ask the other player to press \"Wait\" first and to "
                                        "allow TCP port %1 through their firewall.")
                               .arg(port);
    return description + u'\r' + tried + u'\r' + advice;
}
}

frmMulti::frmMulti(FormSet& forms, Connected connected) : Form(forms), connected_(std::move(connected)) {}

QWidget* frmMulti::build()
{
    auto* window = new DialogWindow(tr("Start Multiplayer Game"), ClientWidth, ChoosingHeight, true);

    optionServer = new QRadioButton(tr("Host Game"), window);
    Zoom::place(optionServer, 120, 120, 1215, 495);
    optionServer->setChecked(true);
    optionClient = new QRadioButton(tr("Join Game"), window);
    Zoom::place(optionClient, 120, 840, 1215, 495);
    frameClient = new QGroupBox(tr("Enter IP address or Host name"), window);
    Zoom::place(frameClient, 120, 1440, 4335, 1095);
    frameClient->setEnabled(false);
    textHost = new QLineEdit(frameClient);
    Zoom::place(textHost, 240, 360, 3855, 495);
    textHost->setAccessibleName(frameClient->title());  // the box is spoken by its frame
    textAddresses = new TextBox(window);
    // Below the buttons, in room the window adds while the host waits, so
    // that nothing moves.
    Zoom::place(textAddresses, 120, ChoosingHeight, 4335, AddressesHeight);
    textAddresses->setAccessibleName(tr("Addresses of this computer"));
    textAddresses->setFocusPolicy(Qt::ClickFocus);  // to copy from; the tab order stays as it was
    textAddresses->hide();
    //: The host's button: wait for the other player to join.
    cmdStart = new QPushButton(tr("Wait"), window);
    Zoom::place(cmdStart, 840, 2640, 1215, 495);
    cmdCancel = new QPushButton(tr("Cancel"), window);
    Zoom::place(cmdCancel, 2280, 2640, 1215, 495);
    // Enter in the host box starts through textHost_KeyPress, which disables
    // the button before the dialog would press it as its default.
    cmdStart->setDefault(true);
    window->setCancelButton(cmdCancel);
    QWidget::setTabOrder(optionServer, optionClient);
    QWidget::setTabOrder(optionClient, textHost);
    QWidget::setTabOrder(textHost, cmdStart);
    QWidget::setTabOrder(cmdStart, cmdCancel);

    connect(optionServer, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optionServer_Click();
    });
    connect(optionClient, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optionClient_Click();
    });
    connect(textHost, &QLineEdit::returnPressed, this, [this] { textHost_KeyPress(u'\r'); });
    connect(cmdStart, &QPushButton::clicked, this, &frmMulti::cmdStart_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMulti::cmdCancel_Click);
    return window;
}

void frmMulti::Form_Load()
{
    link_ = std::make_unique<PeerLink>();
    TcpConnect& tcpConnect = link_->tcpConnect;
    connect(&tcpConnect, &TcpConnect::ConnectionRequest, this, &frmMulti::tcpConnect_ConnectionRequest);
    connect(&tcpConnect, &TcpConnect::Connected, this, &frmMulti::tcpConnect_Connect);
    connect(&tcpConnect, &TcpConnect::Error, this, &frmMulti::tcpConnect_Error);
    textHost->setText(Options::LastHost());
}

// A link not handed over goes with the dialog, and closes as it goes.
void frmMulti::Form_Unload()
{
    link_.reset();
}

void frmMulti::optionServer_Click()
{
    frameClient->setEnabled(optionClient->isChecked());
    cmdStart->setText(tr("Wait"));
}

// The offered address is selected, so typing replaces it at once.
void frmMulti::optionClient_Click()
{
    frameClient->setEnabled(optionClient->isChecked());
    cmdStart->setText(tr("Join"));
    textHost->setFocus();
    textHost->selectAll();
}

void frmMulti::textHost_KeyPress(int charCode)
{
    if (charCode == u'\r')
        cmdStart_Click();
}

// Only Cancel stays usable: the outcome comes as a socket event.
void frmMulti::cmdStart_Click()
{
    runOrReportAndClose(ConnectionErrorLabel(), this, [&] {
        optionServer->setEnabled(false);
        optionClient->setEnabled(false);
        frameClient->setEnabled(false);
        cmdStart->setEnabled(false);
        TcpConnect& tcpConnect = link_->tcpConnect;
        if (optionServer->isChecked()) {
            SetCaption(tr("Waiting for Other Player ..."));
            tcpConnect.localPort = port;
            tcpConnect.listen();
            textAddresses->SetText(reachableAtLines(systemInterfaces(), port).join(u'\n'));
            Window()->setFixedHeight(Zoom::pixels(ChoosingHeight + AddressesHeight + 120));
            textAddresses->show();
        } else {
            SetCaption(tr("Connecting to remote host ..."));
            tcpConnect.remoteHost = textHost->text();
            tcpConnect.remotePort = port;
            tcpConnect.connectToHost();
        }
    });
}

void frmMulti::cmdCancel_Click()
{
    Unload();
}

// One guest only: listening stops before the request is taken.
void frmMulti::tcpConnect_ConnectionRequest(qint32 requestID)
{
    TcpConnect& tcpConnect = link_->tcpConnect;
    if (tcpConnect.State() != TcpConnect::SocketClosed)
        tcpConnect.Close();
    tcpConnect.Accept(requestID);
    tcpConnect_Connect();
}

// From here on the connection is the main window's, and the dialog has done its work.
void frmMulti::tcpConnect_Connect()
{
    if (optionClient->isChecked())
        Options::KeepLastHost(textHost->text());
    link_->tcpConnect.disconnect(this);
    connected_(std::move(link_), optionServer->isChecked());
    Unload();
}

// Before the connection is made: after it, the main window reports errors.
// The number comes with the toolkit's description of it, in the player's
// language, since a refused connection is number 0.
void frmMulti::tcpConnect_Error(qint16 number, const QString& description)
{
    const QString what = optionClient->isChecked() ? joinFailure(description, textHost->text(), port) : description;
    ReportError(number, what, ConnectionErrorLabel(), description);
    Unload();
}
