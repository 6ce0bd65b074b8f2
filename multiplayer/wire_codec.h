// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "common/sound_effect.h"
#include "multiplayer/wire_message.h"
#include "session/guest_round.h"
#include "session/round_status.h"

#include <QObject>
#include <QStringView>
#include <array>
#include <functional>
#include <optional>
#include <variant>

class Round;

// The one place where the game's values become the lines of the wire and
// lines become values again. The wire's texts are English, whatever either
// player's language: constants here, never translated, never read from the
// screen.

// What one line from the other player means, as a typed value.
namespace Arrival {
struct Status { std::optional<Player> turn; QString asSent; };              // B:
struct Display { DisplayKind kind; QString text; };                         // D:
struct FontSize { qreal points; };                                          // F:
struct Guess { qint16 index; };                                             // G:
// L: character k "0" disables letter k, any other digit enables it; `count`
// letters could be read, up to the first character missing or no digit.
struct Letters { GuestRound::Letters enabled{}; qsizetype count = 0; };
struct Count { Counter which; SentCount value; };                            // L1 to L5
struct Chat { std::optional<Player> from; QString text; };                  // M:
struct Picture { qint16 stage; };                                           // P:
struct Sound { SoundEffect effect; };                                       // S:
struct Clock { SentCount value; };                                          // T:
struct Unknown {};
}
using ArrivalValue = std::variant<Arrival::Status, Arrival::Display, Arrival::FontSize, Arrival::Guess,
                                  Arrival::Letters, Arrival::Count, Arrival::Chat, Arrival::Picture, Arrival::Sound,
                                  Arrival::Clock, Arrival::Unknown>;

// A number out of range in "G:", "P:" or "S:" or an absurd font size is a
// failure; an "L:" payload too short or with a non-digit decodes as far as
// it can be read, and applying it fails after those letters.
ArrivalValue decodeArrival(const WireLine& line);

// A guest's round follows what the host's lines say of its round (all but
// guesses, chat and sound).
void followHost(GuestRound& guest, const ArrivalValue& arrival);

// A guest sends tries left and Player 2's score straight back as it applies
// them, as the host's own window did; the host ignores them.
bool guestEchoes(WireKey key);

// Applying "L:" fails once the letters it could read are set, if not all 26 were.
void failUnreadLetters(const Arrival::Letters& letters);

// A chat line as it goes out.
QString chatPayload(Player from, const QString& text);
QString soundPayload(SoundEffect effect);

// The host's round as lines to the guest: every change the guest's window
// shows, in the order the round makes them.
class HostMirror : public QObject {
    Q_OBJECT
public:
    using Send = std::function<void(WireKey key, QStringView payload)>;
    HostMirror(const Round& round, Send sender);

private:
    void send(WireKey key, QStringView payload) const { send_(key, payload); }
    void sendCounters() const;
    void sendStatistics() const;

    const Round& round_;
    Send send_;
};
