// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "../dialogs/game_folder.h"
#include "game/wordrop.h"

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>

class QMessageBox;
class frmHangman;

// Opens the Multiplayer dialog of `game` as a player would, presses Wait and
// then runs `whileWaiting`, which brings a guest. Returns once the dialog has
// gone, or after a while if nobody came.
void hostGame(Wordrop& game, const std::function<void()>& whileWaiting);
// The same, choosing Join Game and typing `address`.
void joinGame(Wordrop& game, const QString& address);

// While it lives, every message box that opens is recorded and closed with
// OK as soon as its wait begins; every line a chat window shows is recorded
// as a box of its own, and the window is left up. Other windows are left alone.
class BoxWatch : public QObject {
public:
    struct Box {
        QString title;
        QString text;
        bool plainText = false;
    };
    QList<Box> boxes;
    // When set, a box is handed to it instead of being closed.
    std::function<void(QMessageBox*)> answer;

    BoxWatch();
    ~BoxWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QObject>> watchedLogs_;
};

// A complete game in one process, its main window shown, its two-player
// port moved off the game's own.
struct GameCopy {
    std::unique_ptr<Wordrop> app;
    explicit GameCopy(const GameFolder& folder, quint16 port);
    frmHangman& main();
    // A fresh play list at this game, drawn in a fixed order.
    void playList(std::initializer_list<QStringView> words);
};

// The index of a letter button, 0 for A.
int letterIndex(QChar letter);

// The minimum word length as the settings store holds it, as text.
QString storedMinimumWordLength();

// Types `text` into the Send Message box of `player` and sends it; with
// `cancel`, cancels the box instead.
void chat(GameCopy& player, const QString& text, bool cancel = false);

// The two windows show the same used letters, marked alike, but for the
// one the guest cannot know: the last wrong letter of a lost word, which it
// leaves plain.
bool sameLetters(frmHangman& host, frmHangman& guest);

// Two games over loopback: one hosts, the other joins.
struct Players {
    GameFolder folder;
    quint16 port;
    GameCopy host;
    GameCopy guest;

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

// A real guest joined to a raw host that sends whatever a test likes.
struct GuestUnderTest {
    GameFolder folder;
    quint16 port;
    RawPeer host;
    GameCopy guest;
    BoxWatch watch;
    int markers = 0;

    GuestUnderTest();
    bool join();
    frmHangman& main() { return guest.main(); }
    // Sends `bytes`, then a marker line of its own, and waits until the
    // marker shows: all before it has been applied. A failure drops the
    // rest of its arrival, so with `box` the marker waits for the box first.
    bool deliver(const QByteArray& bytes, bool box = false);
};

// A real host with a raw guest that records what the host sends.
struct HostUnderTest {
    GameFolder folder;
    quint16 port;
    RawPeer guest;
    GameCopy host;
    BoxWatch watch;
    int markers = 0;

    HostUnderTest();
    bool connect();
    frmHangman& main() { return host.main(); }
    // Sends `bytes`, then a chat line as a marker, and waits until the
    // marker's box has come: all before it has been applied.
    bool deliver(const QByteArray& bytes, bool box = false);
    // The lines the host sent since the last call.
    QList<QByteArray> takeSent();
};
