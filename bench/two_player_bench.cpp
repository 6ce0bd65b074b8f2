// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_application.h"
#include "synthetic_words.h"
#include "thread_clock.h"

#include "multiplayer/frm_multi.h"
#include "multiplayer/line_framing.h"
#include "game/frm_hangman.h"
#include "game/wordrop.h"
#include "tests/multiplayer/free_port.h"
#include "tests/support/settings_folder.h"
#include "ui/controls.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {
constexpr int Guesses = 200;

// Runs the event loop until `done` holds; a stuck game ends the run.
void waitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000)
            qFatal("two-player benchmark: stuck");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

QString letterFlags(frmHangman& main)
{
    QString flags;
    for (const LetterButton* letter : main.cmdLetter)
        flags += letter->isEnabled() ? u'1' : u'0';
    return flags;
}

// Two games in this process, connected over loopback through their dialogs.
struct TwoGames {
    QTemporaryDir folder;
    std::unique_ptr<Wordrop> host;
    std::unique_ptr<Wordrop> guest;

    TwoGames()
    {
        useSettingsFolder(folder.path());
        host = std::make_unique<Wordrop>(folder.path());
        guest = std::make_unique<Wordrop>(folder.path());
        const quint16 port = freePort();
        for (Wordrop* game : {host.get(), guest.get()}) {
            game->multi().port = port;
            game->hangman().Show();
        }
        host->multi().Load();
        host->multi().cmdStart_Click();
        frmMulti& join = guest->multi();
        join.Load();
        join.optionClient->setChecked(true);
        join.textHost->setText(QStringLiteral("127.0.0.1"));
        join.cmdStart_Click();
        waitFor([this] { return host->multiplayer.IsServer && guest->multiplayer.IsClient; });
        guest->hangman().SwitchState(StateJoined);
        host->hangman().timerHang->SetEnabled(false);  // no idle frames between guesses
    }

    frmHangman& hostMain() { return host->hangman(); }
    frmHangman& guestMain() { return guest->hangman(); }

    // Everything the host sent has been applied at the guest.
    void settle()
    {
        waitFor([this] {
            return guestMain().textDisplay->Text() == hostMain().textDisplay->Text()
                   && guestMain().StatusText() == hostMain().StatusText()
                   && letterFlags(guestMain()) == letterFlags(hostMain());
        });
    }

    void playList(const QStringList& words)
    {
        host->game.InitPlayList();
        for (const QString& word : words)
            host->game.AddWord(QStringView(word));
        host->game.seed(1);
    }
};

// One line to a peer that answers at once with one line: the loopback round
// trip through the same event loop, with nothing of the game in it.
std::vector<double> plainRoundTrips()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    waitFor([&] { return server.hasPendingConnections() && client.state() == QAbstractSocket::ConnectedState; });
    QTcpSocket* peer = server.nextPendingConnection();
    const QByteArray answer = "D:W*RD***\r";
    QObject::connect(peer, &QIODevice::readyRead, peer, [peer, answer] {
        peer->readAll();
        peer->write(answer);
    });
    std::vector<double> micros;
    QElapsedTimer clock;
    for (int i = 0; i < Guesses; ++i) {
        clock.start();
        client.write("G:4\r");
        waitFor([&] { return client.bytesAvailable() >= answer.size(); });
        micros.push_back(double(clock.nsecsElapsed()) / 1000);
        client.readAll();
    }
    return micros;
}
}

// A guess chosen at the guest, until the guest's own display shows the
// host's answer: the guess goes over loopback, the host applies it and sends
// its mirror lines back, the guest applies them. Median of 200 guesses, each
// made once the guest shows everything the host has sent. Against it, the
// plain loopback round trip of one line each way in the same run.
void TwoPlayers_GuessToDisplay(benchmark::State& state)
{
    startApplication();
    TwoGames games;
    games.playList(syntheticWords(1000));
    frmHangman& host = games.hostMain();
    frmHangman& guest = games.guestMain();
    bool shown = false;
    QObject::connect(guest.textDisplay, &TextBox::Change, guest.textDisplay, [&shown] { shown = true; });
    std::vector<double> micros;
    QElapsedTimer clock;
    for (auto _ : state) {
        host.StartWord();
        while (micros.size() < Guesses) {
            if (host.GameState == StateWordOver) {
                host.cmdGame_Click();
                continue;
            }
            const auto enabled = std::find_if(host.cmdLetter.begin(), host.cmdLetter.end(),
                                              [](const LetterButton* b) { return b->isEnabled(); });
            const qint16 letter = qint16(enabled - host.cmdLetter.begin());
            if (games.host->turns.turn() == Player::One) {
                host.cmdLetter_Click(letter);  // the host plays its turns at once
                continue;
            }
            games.settle();
            shown = false;
            clock.start();
            guest.cmdLetter_Click(letter);
            waitFor([&shown] { return shown; });
            micros.push_back(double(clock.nsecsElapsed()) / 1000);
        }
        const double game = median(micros);
        const double plain = median(plainRoundTrips());
        state.SetIterationTime(game / 1e6);
        state.counters["plain_round_trip_us"] = plain;
        state.counters["ratio"] = game / plain;
    }
}
BENCHMARK(TwoPlayers_GuessToDisplay)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What the host sends for one whole word of eight letters, from its start to
// the word-over state: the word is played by both players in turn, letters in
// the order of their frequency in English, without a time limit.
void TwoPlayers_HostBytesPerWord(benchmark::State& state)
{
    startApplication();
    TwoGames games;
    games.playList({QStringLiteral("ELEPHANT")});
    frmHangman& host = games.hostMain();
    frmHangman& guest = games.guestMain();
    games.settle();
    qint64 bytes = 0;
    qint64 lines = 0;
    TcpConnect& wire = games.guest->multiplayer.link->tcpConnect;
    QObject::connect(&wire, &TcpConnect::DataArrival, &wire, [&bytes](qint64 total) { bytes += total; });
    QObject::connect(guest.textDisplay, &TextBox::Change, guest.textDisplay, [&lines] { ++lines; });
    for (auto _ : state) {
        host.StartWord();
        for (const QChar c : QStringLiteral("ETAOINSHRDLCUMWFGYPBVKJXQZ")) {
            if (host.GameState != StatePlaying)
                break;
            const qint16 letter = qint16(c.unicode() - u'A');
            if (games.host->turns.turn() == Player::One) {
                host.cmdLetter_Click(letter);
            } else {
                games.settle();
                guest.cmdLetter_Click(letter);
                waitFor([&] { return !host.cmdLetter[letter]->isEnabled(); });
            }
        }
        games.settle();
        state.counters["host_bytes_per_word"] = double(bytes);
        state.counters["display_lines_per_word"] = double(lines);
    }
}
BENCHMARK(TwoPlayers_HostBytesPerWord)->Iterations(1)->Unit(benchmark::kMillisecond);

// The most a host can make a guest draw in one line: the display at the
// largest font size accepted, 500 points, with the longest text it shows,
// MaxDisplayText characters (a longer one is cut to that). Applied through
// the guest's arrival handler and painted; against it, the longest word
// (127 characters) at the word display's own largest size, 36 points.
void TwoPlayers_LargestDisplayText(benchmark::State& state)
{
    startApplication();
    TwoGames games;
    frmHangman& guest = games.guestMain();
    const bool worst = state.range(0) == 1;
    const QString text(worst ? 65000 : 127, u'W');
    const QList<WireLine> lines = {{WireKey::FontSize, worst ? QStringLiteral("500") : QStringLiteral("36")},
                                   {WireKey::Display, text}};
    for (auto _ : state) {
        guest.textDisplay->SetText(QString());
        guest.tcpConnect_DataArrival(lines, false);
        guest.textDisplay->repaint();
    }
    state.SetLabel(worst ? "F:500 and 65,000 characters, shown cut to MaxDisplayText" : "F:36 and a 127-letter word");
}
BENCHMARK(TwoPlayers_LargestDisplayText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

namespace {
// A kind of line, with two values that take turns so that every line
// changes what the guest shows.
struct FloodKind {
    const char* key;
    QByteArray first;
    QByteArray second;
};
const FloodKind floodKinds[] = {
    {"B:", "B:Player 1", "B:Player 2"},
    {"D:", "D:C*T", "D:CA*"},
    {"F:", "F:500", "F:400"},  // the largest sizes a guest takes
    {"G:", "G:4", "G:5"},
    {"L:", "L:11111111111111111111111111", "L:10111111111111111111111110"},
    {"L1", "L15 characters left", "L14 characters left"},
    {"L2", "L26 tries left", "L25 tries left"},
    {"L3", "L31 words attempted", "L32 words attempted"},
    {"L4", "L4Player 1 : 1", "L4Player 1 : 2"},
    {"L5", "L5Player 2 : 1", "L5Player 2 : 2"},
    {"M:", "M:Player 1 : hi", "M:Player 1 : ho"},
    {"P:", "P:3'", "P:4'"},
    {"S:", "S:2'", "S:7'"},
    {"T:", "T:57", "T:56"},
};

// As many whole lines of `kind` as one read of the socket takes at most.
QByteArray floodArrival(const FloodKind& kind)
{
    QByteArray bytes;
    for (bool first = true;; first = !first) {
        const QByteArray& line = first ? kind.first : kind.second;
        if (bytes.size() + line.size() + 1 > TcpConnect::MaxUnread)
            return bytes;
        bytes += line + '\r';
    }
}
}

// The work one arrival of 64 KiB (the most one read of the socket takes)
// makes for the guest when it holds a single kind of line, the display
// showing its longest text: cut into lines,
// parsed, applied through the guest's arrival handler, and what that left
// to the event loop (layout, painting) done. Thread CPU time, one arrival
// per kind. Against it, the same bytes cut into lines and parsed alone.
void TwoPlayers_FloodArrival(benchmark::State& state)
{
    startApplication();
    TwoGames games;
    frmHangman& guest = games.guestMain();
    const FloodKind& kind = floodKinds[state.range(0)];
    const QByteArray arrival = floodArrival(kind);
    // The longest text the display shows: the most a host can make each
    // layout of it cost.
    guest.textDisplay->SetText(QString(MaxDisplayText, u'W'));
    QCoreApplication::sendPostedEvents();
    qsizetype lines = 0;
    double parsed = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        LineRest rest;
        QList<WireLine> messages;
        for (const QByteArray& line : takeLines(rest, arrival).lines)
            messages << parseLine(line);
        parsed = threadSeconds() - start;
        guest.tcpConnect_DataArrival(messages, false);
        QCoreApplication::sendPostedEvents();
        state.SetIterationTime(threadSeconds() - start);
        lines = messages.size();
    }
    state.counters["lines"] = double(lines);
    state.counters["cut_and_parsed_ms"] = parsed * 1e3;
    state.SetLabel(kind.key);
}
BENCHMARK(TwoPlayers_FloodArrival)
    ->DenseRange(0, std::size(floodKinds) - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
