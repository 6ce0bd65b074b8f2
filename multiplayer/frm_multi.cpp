// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_multi.h"

#include "common/failure.h"
#include "shell/frm_hangman.h"
#include "shell/hang_error.h"
#include "shell/wordrop.h"
#include "ui/controls.h"
#include "ui/dialog_window.h"
#include "ui/services.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace {
const QString ConnectionError = QStringLiteral("Connection Error");
}

frmMulti::frmMulti(Wordrop& app) : Form(app.forms), app(app)
{
    connect(&tcpConnect, &TcpConnect::ConnectionRequest, this, &frmMulti::tcpConnect_ConnectionRequest);
    connect(&tcpConnect, &TcpConnect::Connected, this, &frmMulti::tcpConnect_Connect);
    connect(&tcpConnect, &TcpConnect::DataArrival, this, &frmMulti::tcpConnect_DataArrival);
    connect(&tcpConnect, &TcpConnect::Closed, this, &frmMulti::tcpConnect_Close);
    connect(&tcpConnect, &TcpConnect::Error, this, &frmMulti::tcpConnect_Error);
}

QWidget* frmMulti::build()
{
    auto* window = new DialogWindow(QStringLiteral("Start Multiplayer Game"), 4575, 3240, true);

    optionServer = new QRadioButton(QStringLiteral("Host Game"), window);
    optionServer->setGeometry(twipsRect(120, 120, 1215, 495));
    optionServer->setChecked(true);
    optionClient = new QRadioButton(QStringLiteral("Join Game"), window);
    optionClient->setGeometry(twipsRect(120, 840, 1215, 495));
    frameClient = new QGroupBox(QStringLiteral("Enter IP address or Host name"), window);
    frameClient->setGeometry(twipsRect(120, 1440, 4335, 1095));
    frameClient->setEnabled(false);
    textHost = new QLineEdit(frameClient);
    textHost->setGeometry(twipsRect(240, 360, 3855, 495));
    textHost->setAccessibleName(frameClient->title());  // the box is spoken by its frame
    cmdStart = new QPushButton(QStringLiteral("Wait"), window);
    cmdStart->setGeometry(twipsRect(840, 2640, 1215, 495));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), window);
    cmdCancel->setGeometry(twipsRect(2280, 2640, 1215, 495));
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

// The connection goes with the dialog; what it had brought goes with it.
void frmMulti::Form_Unload()
{
    tcpConnect.Close();
    lineRest_.clear();
    arrivals_.clear();
}

void frmMulti::optionServer_Click()
{
    frameClient->setEnabled(optionClient->isChecked());
    cmdStart->setText(QStringLiteral("Wait"));
}

void frmMulti::optionClient_Click()
{
    frameClient->setEnabled(optionClient->isChecked());
    cmdStart->setText(QStringLiteral("Join"));
}

void frmMulti::textHost_KeyPress(int charCode)
{
    if (charCode == u'\r')
        cmdStart_Click();
}

// Only Cancel stays usable: the outcome comes as a socket event.
void frmMulti::cmdStart_Click()
{
    Guard(ConnectionError, this, [&] {
        optionServer->setEnabled(false);
        optionClient->setEnabled(false);
        frameClient->setEnabled(false);
        cmdStart->setEnabled(false);
        if (optionServer->isChecked()) {
            SetCaption(QStringLiteral("Waiting for Other Player ..."));
            tcpConnect.localPort = port;
            tcpConnect.listen();
        } else {
            SetCaption(QStringLiteral("Connecting to remote host ..."));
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
    if (tcpConnect.State() != TcpConnect::SocketClosed)
        tcpConnect.Close();
    tcpConnect.Accept(requestID);
    tcpConnect_Connect();
}

void frmMulti::tcpConnect_Connect()
{
    Multiplayer& mp = app.multiplayer;
    mp.MultiplayerOn = true;
    mp.IsClient = optionClient->isChecked();
    mp.IsServer = optionServer->isChecked();
    mp.Player1First = false;
    Hide();
}

void frmMulti::tcpConnect_Close()
{
    frmHangman& main = app.hangman();
    main.timerHang->SetEnabled(false);
    MsgBox(QStringLiteral("Multiplayer Connection Closed, Please Restart"), MsgBoxStyle::Exclamation,
           QStringLiteral("Connection Closed"));
    main.EndMulti();
}

void frmMulti::tcpConnect_Error(qint16 number, const QString& description)
{
    ReportError(number, description, ConnectionError);
    Unload();
}

// The socket is closed whenever this dialog is not loaded, so a send then
// fails at once, as it should.
void frmMulti::send(WireKey key, QStringView payload)
{
    // Once the main window is closing the game is over: a sender still
    // running on the way out (the About box stopping its music) has no one
    // to talk to.
    if (!app.hangman().IsLoaded() || app.hangman().IsUnloading())
        return;
    tcpConnect.SendData(encodeLine(key, payload));
}

// Arrivals are applied whole and in the order they came. One that waits in a
// message box (a chat line, a failure report) keeps the next ones waiting,
// so the mirror is never rebuilt out of order. A failure drops the rest of
// its own arrival only; the connection and this dialog stay.
void frmMulti::tcpConnect_DataArrival(qint64 /*bytesTotal*/)
{
    arrivals_.push_back(takeLines(lineRest_, tcpConnect.GetData()));
    if (applying_)
        return;
    applying_ = true;
    const auto done = qScopeGuard([this] { applying_ = false; });
    while (!arrivals_.empty() && IsLoaded()) {
        const FramedLines arrival = std::move(arrivals_.front());
        arrivals_.pop_front();
        Guard(ConnectionError, nullptr, [&] {
            for (const QByteArray& line : arrival.lines) {
                if (!IsLoaded())
                    return;  // the game ended while a message box was open
                applyLine(parseLine(line));
            }
            if (arrival.restDropped) {
                throw Failure(FailureNumber::InvalidArgument,
                              QStringLiteral("Message longer than %1 characters").arg(MaxLineRest));
            }
        });
    }
}

void frmMulti::applyLine(const WireLine& line)
{
    const Multiplayer& mp = app.multiplayer;
    const QString& text = line.payload;
    if (line.key == WireKey::Guess) {
        if (mp.IsServer && !mp.Player1Turn)
            applyGuess(text);
        return;
    }
    if (line.key == WireKey::Chat) {
        MsgBox(text, MsgBoxStyle::Exclamation, QStringLiteral("Incoming Message"));
        return;
    }
    // The rest mirrors the host's window, which only a guest shows.
    if (!mp.IsClient)
        return;
    frmHangman& main = app.hangman();
    switch (line.key) {
    case WireKey::Status: main.showHostStatus(text); break;
    case WireKey::Display: main.textDisplay->SetText(text); break;
    case WireKey::FontSize: main.textDisplay->SetFontSize(readFontSize(text)); break;
    case WireKey::Letters: main.SetLetterState(text); break;
    case WireKey::CharsLeft: main.labelCharLeft->SetCaption(text); break;
    case WireKey::TriesLeft: main.labelTryLeft->SetCaption(text); break;
    case WireKey::Attempts: main.labelAttemptCount->SetCaption(text); break;
    case WireKey::Correct: main.labelCorrect->SetCaption(text); break;
    case WireKey::Percent: main.labelPercent->SetCaption(text); break;
    case WireKey::Picture: main.ShowPic(readShortNumber(text)); break;
    case WireKey::Sound: app.sound.PlaySoundEffect(SoundEffect(readShortNumber(text))); break;
    // The guest's clock shows Player 2's time.
    case WireKey::Time: main.labelTime->SetCaption(text); break;
    case WireKey::Guess:
    case WireKey::Chat:
    case WireKey::Unknown: break;
    }
}

// The guest's guess is applied as the host's own key press, with the turn
// lent to it for the length of the guess. The turn is given back however the
// guess ends, so a bad index cannot leave Player 1 holding it.
void frmMulti::applyGuess(QStringView payload)
{
    Multiplayer& mp = app.multiplayer;
    const qint16 index = readShortNumber(payload);
    mp.Player1Turn = true;
    const auto giveBack = qScopeGuard([&mp] { mp.Player1Turn = !mp.Player1Turn; });
    app.hangman().ClientGuess(index);
}
