#pragma once
#include "../dialogs/game_folder.h"
#include "shell/wordrop.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>

class frmHangman;
struct ModalSeen;

// Opens the Multiplayer dialog of `game` as a player would, presses Wait and
// then runs `whileWaiting`, which brings a guest. Returns once the dialog has
// gone, or after a while if nobody came.
void hostGame(Wordrop& game, const std::function<void()>& whileWaiting);
// The same, choosing Join Game and typing `address`.
void joinGame(Wordrop& game, const QString& address);

// Closes the next message box with OK once it is the active modal window,
// recording its title and text; other modal windows are left alone.
void answerNextMessageBox(ModalSeen* seen, int timeoutMs = 10000);

// A complete game in one process, its main window shown, its two-player
// port moved off the game's own.
struct Player {
    std::unique_ptr<Wordrop> app;
    explicit Player(const GameFolder& folder, quint16 port);
    frmHangman& main();
    // A fresh play list at this game, drawn in a fixed order.
    void playList(std::initializer_list<QStringView> words);
};

// Two games over loopback: one hosts, the other joins.
struct Players {
    GameFolder folder;
    quint16 port;
    Player host;
    Player guest;

    Players();
    void connect(const QString& address = QStringLiteral("127.0.0.1"));
};

// The other end of the wire as raw bytes, for lines no game would send: it
// hosts for a guest under test or joins a host under test.
struct RawPeer {
    QTcpServer server;
    QPointer<QTcpSocket> socket;
    QByteArray received;

    void listen(quint16 port);
    void join(quint16 port);
    bool connected();  // waits for the connection
    void send(const QByteArray& bytes);
    // Everything received so far, cut at carriage returns.
    QList<QByteArray> lines() const;

private:
    void carry(QTcpSocket* s);
};
