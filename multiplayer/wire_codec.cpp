// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wire_codec.h"

#include "session/round.h"

#include <QLocale>

namespace {
// The wire's texts.
constexpr QLatin1String Player1("Player 1");
constexpr QLatin1String Player2("Player 2");
// Joins a player's name to a score or chat text, so the same separator must be used both when
// building those lines and when reading them back.
constexpr QLatin1String LineSeparator(" : ");  // between a player's name and a score or chat line
constexpr QLatin1String CharsLeftText(" characters left");
constexpr QLatin1String TriesLeftText(" tries left");
constexpr QLatin1String AttemptsText(" words attempted");
// Sent as the "T:" payload when the round has no time limit; decodeArrival turns exactly this text
// into a SentCount marked off instead of reading it as a number.
constexpr QLatin1String ClockOff("Off");
// The mirror sends this constant, not the round's display text, which is empty for the prompt
// kinds. The guest must match it character for character to recognise the prompt, and GuestRound
// treats it as game over.
constexpr QLatin1String IdlePrompt("Select New Game on menu to start a new game");
constexpr QLatin1String WaitingForPlayer1("Waiting for Player 1 to start game ...");

QString nameOf(Player player)
{
    // Any value other than Player::One is named Player 2.
    return player == Player::One ? Player1 : Player2;
}

QString playerLine(Player player, QStringView line)
{
    // For example, Player::One with "7" gives "Player 1 : 7". An empty line gives just the prefix
    // "Player 1 : ", which countIn uses as the wording before a score.
    return nameOf(player) + LineSeparator + line.toString();
}

// A whole number as the host writes one: decimal, no blank, no plus sign,
// no leading zero.
std::optional<qint32> wholeNumber(QStringView text)
{
    bool ok = false;
    const qint32 n = text.toInt(&ok);
    // The round trip rejects anything the host would not have written. "07", "+7" or "-0" read as
    // a number but print back as "7", "7" or "0", so they differ and give nullopt. An empty or
    // non-numeric text fails on ok.
    if (!ok || QString::number(n) != text)
        return std::nullopt;
    return n;
}

// `text` read as the host's wording `before`, a number, then `after`.
SentCount countIn(const QString& text, const QString& before, QLatin1String after)
{
    // The size test stops `before` and `after` from sharing characters. Without it, a text shorter
    // than both could match both and give a negative slice length.
    if (text.startsWith(before) && text.endsWith(after) && text.size() >= before.size() + after.size()) {
        // Takes only what lies between the two wordings. For example, "12 characters left" leaves
        // "12".
        const QStringView middle = QStringView(text).sliced(before.size(), text.size() - before.size() - after.size());
        if (const std::optional<qint32> n = wholeNumber(middle))
            return {.number = n};
    }
    // Anything that is not the expected wording around a plain number is kept word for word. The
    // empty payloads the host sends when it clears its counters arrive here and are kept as an
    // empty asSent.
    return {.asSent = text};
}

std::optional<Player> playerNamed(QStringView text)
{
    if (text == Player1)
        return Player::One;
    if (text == Player2)
        return Player::Two;
    return std::nullopt;
}

Arrival::Letters lettersIn(QStringView states)
{
    Arrival::Letters letters;
    // Reads at most 26 flags and counts each one taken. For example, "1101x" stops at the 'x' with
    // count 4, giving A, B and D enabled and C disabled. The remaining flags stay false and are
    // marked unread by the count.
    for (; letters.count < 26; ++letters.count) {
        const qsizetype k = letters.count;
        if (k >= states.size() || states[k] < u'0' || states[k] > u'9')
            break;
        letters.enabled[size_t(k)] = states[k] != u'0';
    }
    return letters;
}

Arrival::Chat chatIn(const QString& text)
{
    // Tries the "Player 1 : " prefix before "Player 2 : "; the sender is the first one that
    // matches.
    for (const Player player : {Player::One, Player::Two}) {
        const QString name = nameOf(player) + LineSeparator;
        if (text.startsWith(name))
            return {player, text.sliced(name.size())};
    }
    // A line with neither prefix still shows in full, with no sender.
    return {std::nullopt, text};
}

QString countText(qint32 n, QLatin1String after)
{
    // For example, 5 with CharsLeftText gives "5 characters left", which countIn on the other side
    // reads back as 5.
    return QString::number(n) + after;
}
}

ArrivalValue decodeArrival(const WireLine& line)
{
    const QString& text = line.payload;
    switch (line.key) {
    case WireKey::Status: return Arrival::Status{playerNamed(text), text};
    case WireKey::Display: {
        // The text is cut to MaxDisplayText before it is compared or stored. A payload of any
        // length therefore costs the guest at most that many characters.
        const QString shown = text.left(MaxDisplayText);
        // Only an exact match of a prompt picks a prompt kind; every other text, including an
        // empty one, is a word.
        const DisplayKind kind = shown == IdlePrompt          ? DisplayKind::IdlePrompt
                                 : shown == WaitingForPlayer1 ? DisplayKind::WaitingForPlayer1
                                                              : DisplayKind::Word;
        return Arrival::Display{kind, shown};
    }
    // Throws a Failure for a size that is not finite or lies outside 1 to 500, so no value is
    // returned for it.
    case WireKey::FontSize: return Arrival::FontSize{readFontSize(text)};
    case WireKey::Guess: return Arrival::Guess{readShortNumber(text)};
    // Letters are decoded only as far as they can be read. The caller applies them and then calls
    // failUnreadLetters.
    case WireKey::Letters: return lettersIn(text);
    case WireKey::CharsLeft: return Arrival::Count{Counter::CharsLeft, countIn(text, {}, CharsLeftText)};
    case WireKey::TriesLeft: return Arrival::Count{Counter::TriesLeft, countIn(text, {}, TriesLeftText)};
    case WireKey::Attempts: return Arrival::Count{Counter::Attempts, countIn(text, {}, AttemptsText)};
    // "L4" carries Player 1's score after "Player 1 : ", with nothing after it. For example,
    // "Player 1 : 3" gives Score1 as the number 3.
    case WireKey::Correct: return Arrival::Count{Counter::Score1, countIn(text, playerLine(Player::One, {}), {})};
    // "L5" carries Player 2's score after "Player 2 : ".
    case WireKey::Percent: return Arrival::Count{Counter::Score2, countIn(text, playerLine(Player::Two, {}), {})};
    case WireKey::Chat: return chatIn(text);
    case WireKey::Picture: return Arrival::Picture{readShortNumber(text)};
    case WireKey::Sound: return Arrival::Sound{SoundEffect(readShortNumber(text))};
    case WireKey::Time:
        // "Off" means no limit. Otherwise the payload must be a bare number, such as "45"; any
        // other text is kept as sent.
        return Arrival::Clock{text == ClockOff ? SentCount{.off = true} : countIn(text, {}, {})};
    case WireKey::Unknown: break;
    }
    // Unknown keys, and any key the switch does not return for, decode as Unknown.
    return Arrival::Unknown{};
}

void followHost(GuestRound& guest, const ArrivalValue& arrival)
{
    // Only the arrival kinds that describe the host's round reach the guest's round. Guess, Chat,
    // Sound and Unknown have no branch here and are left to the caller.
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, Arrival::Status>)
                guest.statusSent(value.turn, value.asSent);
            else if constexpr (std::is_same_v<T, Arrival::Display>)
                guest.displaySent(value.kind, value.text);
            else if constexpr (std::is_same_v<T, Arrival::FontSize>)
                guest.displayPointsSent(value.points);
            else if constexpr (std::is_same_v<T, Arrival::Letters>)
                guest.lettersSent(value.enabled, value.count);
            else if constexpr (std::is_same_v<T, Arrival::Count>)
                guest.countSent(value.which, value.value);
            else if constexpr (std::is_same_v<T, Arrival::Picture>)
                guest.pictureSent(value.stage);
            else if constexpr (std::is_same_v<T, Arrival::Clock>)
                guest.clockSent(value.value);
        },
        arrival);
}

bool guestEchoes(WireKey key)
{
    // These two are the keys the guest sends straight back after applying them.
    return key == WireKey::TriesLeft || key == WireKey::Percent;
}

void failUnreadLetters(const Arrival::Letters& letters)
{
    // Throws only when fewer than 26 flags could be read. The caller has already applied those
    // flags, so they stay set.
    if (letters.count < 26)
        failInvalidArgument();
}

QString chatPayload(Player from, const QString& text)
{
    // For example, Player::Two with "hi" gives "Player 2 : hi", and chatIn on the other side
    // splits it back into sender and text.
    return playerLine(from, text);
}

QString soundPayload(SoundEffect effect)
{
    // The effect's number goes out with the trailing apostrophe that numberPayload adds.
    return numberPayload(qint16(effect));
}

// Each change signal of the round becomes one or more sends in the order the round emits them. The
// guest's GuestWord depends on that order, for example the won or lost picture arriving before the
// revealed word.
HostMirror::HostMirror(const Round& round, Send sender) : round_(round), send_(std::move(sender))
{
    connect(&round, &Round::displayChanged, this, [this](const QString& text, DisplayKind kind) {
        switch (kind) {
        case DisplayKind::IdlePrompt: send(WireKey::Display, QString(IdlePrompt)); break;
        case DisplayKind::WaitingForPlayer1: send(WireKey::Display, QString(WaitingForPlayer1)); break;
        case DisplayKind::Word:
        case DisplayKind::AsSent: send(WireKey::Display, text); break;
        }
    });
    connect(&round, &Round::displayPointsChanged, this, [this](qreal points) {
        // The shortest form that reads back exactly; for example, 36 goes as "36".
        send(WireKey::FontSize, QString::number(points, 'g', QLocale::FloatingPointShortest));
    });
    connect(&round, &Round::pictureChanged, this,
            [this](qint16 stage) { send(WireKey::Picture, numberPayload(stage)); });
    connect(&round, &Round::lettersChanged, this, [this] {
        QString states;
        // Builds 26 flags, A to Z, from Round::playable, which is false for every letter unless a
        // word is in play. After a word ends, the guest therefore receives 26 zeros.
        for (int k = 0; k < 26; ++k)
            states += round_.playable(k) ? u'1' : u'0';
        send(WireKey::Letters, states);
    });
    connect(&round, &Round::countersChanged, this, &HostMirror::sendCounters);
    connect(&round, &Round::countersCleared, this, [this] {
        // Empty payloads clear the guest's counters; they decode as an empty asSent.
        send(WireKey::CharsLeft, {});
        send(WireKey::TriesLeft, {});
    });
    connect(&round, &Round::statisticsChanged, this, &HostMirror::sendStatistics);
    connect(&round, &Round::statisticsCleared, this, [this] {
        send(WireKey::Attempts, {});
        send(WireKey::Correct, {});
        send(WireKey::Percent, {});
    });
    // The guest's clock shows Player 2's time.
    connect(&round, &Round::clocksChanged, this, [this] {
        // For example, a 60-second limit with 15 ticks spent on Player 2's turns sends "45".
        send(WireKey::Time, round_.timeLimit() > 0 ? QString::number(round_.secondsLeft(Player::Two)) : QString(ClockOff));
    });
    // The status is just the player's name, which playerNamed on the guest side reads back as the
    // turn.
    connect(&round, &Round::turnChanged, this, [this](Player turn) { send(WireKey::Status, nameOf(turn)); });
}

void HostMirror::sendCounters() const
{
    send(WireKey::CharsLeft, countText(round_.charsLeft(), CharsLeftText));
    send(WireKey::TriesLeft, countText(round_.triesLeft(), TriesLeftText));
}

void HostMirror::sendStatistics() const
{
    send(WireKey::Attempts, countText(round_.wordsAttempted(), AttemptsText));
    // "L4" (Correct) and "L5" (Percent) carry the two players' scores, not counts of correct words
    // or a percentage.
    send(WireKey::Correct, playerLine(Player::One, QString::number(round_.score(Player::One))));
    send(WireKey::Percent, playerLine(Player::Two, QString::number(round_.score(Player::Two))));
}
