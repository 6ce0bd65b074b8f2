// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "multiplayer/wire_codec.h"
#include "session/round.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
// Reads the recorded transcript named by WORDROP_TRANSCRIPT and returns its lines. If the file
// cannot be opened, the list is empty, and theHostsRoundWritesTheRecordedLines fails on that at
// once.
QStringList golden()
{
    QFile file(QStringLiteral(WORDROP_TRANSCRIPT));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // fromLatin1 maps each byte to the code point of the same value, so no byte of the recording
    // is lost or merged. SkipEmptyParts drops blank lines, so a trailing newline adds no empty
    // step.
    return QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Keeps only the lines that begin with the given prefix and strips that prefix. For example,
// "host> D:C*T" with side "host> " gives "D:C*T". Step lines such as "guest joins" and the other
// side's lines are left out.
QStringList sentBy(const QStringList& lines, const QString& side)
{
    QStringList sent;
    for (const QString& line : lines) {
        if (line.startsWith(side))
            sent << line.sliced(side.size());
    }
    return sent;
}

QString countText(const SentCount& count)
{
    // An off count is checked first, so it prints "off" whatever else it holds. Next comes a
    // parsed number, and only then the raw text, as in "T:Aus" becoming "as sent 'Aus'".
    if (count.off)
        return QStringLiteral("off");
    return count.number ? QString::number(*count.number) : QStringLiteral("as sent '%1'").arg(count.asSent);
}

// A decoded line in words, for a table to compare.
QString described(const ArrivalValue& arrival)
{
    // if constexpr picks one branch for each alternative type at compile time. Any alternative not
    // named here, such as Arrival::Unknown, prints "unknown".
    return std::visit(
        [](const auto& value) -> QString {
            using T = std::decay_t<decltype(value)>;
            // Player::One prints as 1 and any other player as 2. No player prints as "nobody".
            const auto player = [](std::optional<Player> p) {
                return p ? QStringLiteral("Player %1").arg(*p == Player::One ? 1 : 2) : QStringLiteral("nobody");
            };
            if constexpr (std::is_same_v<T, Arrival::Status>)
                return QStringLiteral("status %1 '%2'").arg(player(value.turn), value.asSent);
            else if constexpr (std::is_same_v<T, Arrival::Display>)
                return QStringLiteral("display %1 '%2'").arg(int(value.kind)).arg(value.text);
            else if constexpr (std::is_same_v<T, Arrival::FontSize>)
                return QStringLiteral("font %1").arg(value.points);
            else if constexpr (std::is_same_v<T, Arrival::Guess>)
                return QStringLiteral("guess %1").arg(value.index);
            else if constexpr (std::is_same_v<T, Arrival::Letters>) {
                // Only the first value.count entries of enabled are listed, so a letters line cut
                // short prints fewer than 26 flags.
                QString flags;
                for (qsizetype k = 0; k < value.count; ++k)
                    flags += value.enabled[size_t(k)] ? u'1' : u'0';
                return QStringLiteral("letters ") + flags;
            } else if constexpr (std::is_same_v<T, Arrival::Count>)
                return QStringLiteral("count %1 %2").arg(int(value.which)).arg(countText(value.value));
            else if constexpr (std::is_same_v<T, Arrival::Chat>)
                return QStringLiteral("chat %1 '%2'").arg(player(value.from), value.text);
            else if constexpr (std::is_same_v<T, Arrival::Picture>)
                return QStringLiteral("picture %1").arg(value.stage);
            else if constexpr (std::is_same_v<T, Arrival::Sound>)
                return QStringLiteral("sound %1").arg(qint16(value.effect));
            else if constexpr (std::is_same_v<T, Arrival::Clock>)
                return QStringLiteral("clock ") + countText(value.value);
            else
                return QStringLiteral("unknown");
        },
        arrival);
}

// Sends table text down the same path as wire bytes: Latin-1 bytes, then key and payload, then a
// typed value.
ArrivalValue decoded(const QString& line)
{
    return decodeArrival(parseLine(line.toLatin1()));
}
}

// Covers decoding lines into typed values and which keys a guest echoes. It also replays the
// recorded transcript through a host Round and through a GuestRound.
class TestWireCodec : public QObject {
    Q_OBJECT
private slots:
    // Each line becomes its typed value: a count in the host's own wording
    // becomes its number, anything else stays the text that came.
    void eachLineDecodesToItsValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("value");
        // The first number in a count row is the counter: 0 for characters left, 1 for tries left,
        // 2 for words attempted, 3 for Player 1's score and 4 for Player 2's.
        QTest::newRow("characters left") << "L15 characters left" << "count 0 5";
        QTest::newRow("tries left") << "L26 tries left" << "count 1 6";
        // The next three rows differ from "L26 tries left" in one place each: no digit, a leading
        // zero or a leading blank. Each of them keeps its text rather than a number.
        QTest::newRow("no number") << "L2x tries left" << "count 1 as sent 'x tries left'";
        QTest::newRow("leading zero") << "L207 tries left" << "count 1 as sent '07 tries left'";
        QTest::newRow("leading blank") << "L2 6 tries left" << "count 1 as sent ' 6 tries left'";
        QTest::newRow("cleared") << "L1" << "count 0 as sent ''";
        QTest::newRow("words attempted") << "L31 words attempted" << "count 2 1";
        QTest::newRow("Player 1's score") << "L4Player 1 : 2" << "count 3 2";
        // A score line that names the other player keeps its text rather than its number.
        QTest::newRow("a score named wrong") << "L4Player 2 : 2" << "count 3 as sent 'Player 2 : 2'";
        QTest::newRow("Player 2's score") << "L5Player 2 : -1" << "count 4 -1";
        QTest::newRow("clock") << "T:57" << "clock 57";
        QTest::newRow("clock off") << "T:Off" << "clock off";
        QTest::newRow("clock in words") << "T:Aus" << "clock as sent 'Aus'";
        QTest::newRow("turn") << "B:Player 2" << "status Player 2 'Player 2'";
        // Status text in another language names no player, though its text is kept.
        QTest::newRow("status in words") << "B:Spieler 1" << "status nobody 'Spieler 1'";
        // A display's kind is 1 for the idle prompt, 2 for the waiting text and 0 for any other
        // text, such as a word.
        QTest::newRow("idle prompt") << "D:Select New Game on menu to start a new game"
                                     << "display 1 'Select New Game on menu to start a new game'";
        QTest::newRow("waiting") << "D:Waiting for Player 1 to start game ..."
                                 << "display 2 'Waiting for Player 1 to start game ...'";
        QTest::newRow("word") << "D:C*T" << "display 0 'C*T'";
        QTest::newRow("chat") << "M:Player 2 : hello" << "chat Player 2 'hello'";
        // A chat without a "Player N : " prefix has no sender, and its whole payload is the
        // message.
        QTest::newRow("chat unnamed") << "M:hello" << "chat nobody 'hello'";
        QTest::newRow("letters cut short") << "L:1029x" << "letters 1011";
        QTest::newRow("font") << "F:9.75" << "font 9.75";
        // Picture and sound payloads end with an apostrophe, and only the number in front of it is
        // kept.
        QTest::newRow("picture") << "P:3'" << "picture 3";
        QTest::newRow("sound") << "S:7'" << "sound 7";
        QTest::newRow("guess") << "G:4" << "guess 4";
        // Keys are compared exactly, so a lower-case key is unknown.
        QTest::newRow("unknown key") << "b:Player 1" << "unknown";
    }
    void eachLineDecodesToItsValue()
    {
        QFETCH(QString, line);
        QTEST(described(decoded(line)), "value");
    }

    // A guest sends tries left and Player 2's score straight back, nothing else.
    void onlyTriesLeftAndPlayerTwosScoreAreEchoed()
    {
        // Walks every key from 0 up to and including Unknown, so the keys must be numbered without
        // gaps from 0. Only TriesLeft and Percent (the "L5" score line) may echo.
        for (int key = 0; key <= int(WireKey::Unknown); ++key)
            QCOMPARE(guestEchoes(WireKey(key)), WireKey(key) == WireKey::TriesLeft || WireKey(key) == WireKey::Percent);
    }

    // The recorded game played again by a round without a window: the lines
    // its mirror writes are the recorded ones, byte for byte and in order,
    // but the chat lines, which the window sends.
    void theHostsRoundWritesTheRecordedLines()
    {
        // The transcript mixes step lines, which drive the round here, with "host> " and "guest> "
        // lines, which are the expected traffic or the guest's input.
        const QStringList recorded = golden();
        QVERIFY(!recorded.isEmpty());
        Game game;
        Turns turns;
        Round round(game, turns);
        QStringList sent;
        // encodeLine ends each line with a carriage return. chopped(1) removes it so that sent can
        // be compared with the transcript's lines.
        HostMirror mirror(round, [&](WireKey key, QStringView payload) {
            sent << QString::fromLatin1(encodeLine(key, payload).chopped(1));
        });
        // Sound lines are taken from the round's soundCue signal. They land in sent in emission
        // order, between the mirror's lines.
        QObject::connect(&round, &Round::soundCue, &round, [&](SoundEffect effect) {
            sent << QString::fromLatin1(encodeLine(WireKey::Sound, soundPayload(effect)).chopped(1));
        });
        for (const QString& step : recorded) {
            if (step == u"guest joins") {
                round.playTogether();
                game.InitPlayList();
                for (const QStringView word : {u"CAT", u"HORSE", u"EMU"})
                    game.AddWord(word);
                game.seed(1);
            } else if (step == u"host starts the game") {
                round.next(0, 30);
                round.tick();  // as the recorded game did, before the first guess
            } else if (step == u"host starts a word") {
                round.next(0, 30);
            } else if (step.startsWith(u"host guesses ")) {
                // The last character of "host guesses C" becomes a letter index counted from A =
                // 0, so C gives 2.
                round.guess(step.back().unicode() - u'A', Player::One);
            } else if (step.startsWith(u"guest> G:")) {
                // sliced(9) skips "guest> G:", which is nine characters. A payload that is not a
                // number gives 0 from toInt.
                const int letter = step.sliced(9).toInt();
                // The host takes the guest's letter on Player 2's turn, if it is still in play.
                if (round.turn() == Player::Two && round.playable(letter))
                    round.guess(letter, Player::Two);
            } else if (step == u"host's clock ticks 30 times") {
                // Stops early once the round leaves Playing, so a word that ends on its clock
                // takes no extra ticks.
                for (int tick = 0; tick < 30 && round.state() == RoundState::Playing; ++tick)
                    round.tick();
            }
        }
        // Takes the list by value, so the recorded list used on the next line stays unchanged.
        const auto withoutChat = [](QStringList lines) {
            lines.removeIf([](const QString& line) { return line.startsWith(u"M:"); });
            return lines;
        };
        // The lists are compared as ordered lists, so one line out of order fails just as a wrong
        // byte does.
        QCOMPARE(sent, withoutChat(sentBy(recorded, QStringLiteral("host> "))));
    }

    // The recorded host's lines followed by a guest's round: three words
    // start, each ends on the turn it ended on, and the last one's start
    // shows as the host showed it.
    void aGuestFollowsTheRecordedLines()
    {
        // The guest is fed only the host's lines, in recorded order, with no connection.
        GuestRound guest;
        QSignalSpy started(&guest, &GuestRound::wordStarted);
        QSignalSpy ended(&guest, &GuestRound::wordEnded);
        int chats = 0;
        for (const QString& line : sentBy(golden(), QStringLiteral("host> "))) {
            const ArrivalValue arrival = decoded(line);
            // Every host line must decode to a known value. The offending line is printed if one
            // does not.
            QVERIFY2(!std::holds_alternative<Arrival::Unknown>(arrival), qPrintable(line));
            chats += std::holds_alternative<Arrival::Chat>(arrival);
            followHost(guest, arrival);
        }
        QCOMPARE(chats, 1);
        // Three words start but only two end, so the third is still in play when the recording
        // stops.
        QCOMPARE(started.size(), 3);
        QCOMPARE(ended.size(), 2);
        // Word 1 solved on Player 1's turn; word 2 lost on Player 1's clock, which a guest cannot tell from a miss.
        QCOMPARE(ended.at(0), (QVariantList{true, QVariant::fromValue(Player::One), false}));
        QCOMPARE(ended.at(1), (QVariantList{false, QVariant::fromValue(Player::One), false}));
        QCOMPARE(guest.display(), QStringLiteral("E**"));
        QCOMPARE(guest.displayPoints(), 36.0);
        QCOMPARE(guest.status(), (RoundStatus{.kind = RoundStatus::Kind::Turn, .player = Player::One}));
        QCOMPARE(guest.count(Counter::CharsLeft).number, 2);
        QCOMPARE(guest.count(Counter::TriesLeft).number, 6);
        QCOMPARE(guest.count(Counter::Score1).number, 0);
        QCOMPARE(guest.clock().number, 30);
        QCOMPARE(guest.picture(), qint16(0));
        QString letters;
        for (int k = 0; k < 26; ++k)
            letters += guest.playable(k) ? u'1' : u'0';
        // Only index 4, the letter E shown in "E**", is no longer playable, counting A as 0.
        QCOMPARE(letters, QStringLiteral("11110111111111111111111111"));
    }

    // The host's prompt after its last word ends the game at the guest.
    void theHostsIdlePromptEndsTheGame()
    {
        GuestRound guest;
        QSignalSpy over(&guest, &GuestRound::gameOver);
        QSignalSpy turns(&guest, &GuestRound::turnChanged);
        // The turn is first set to Player 2, so clearing it to nobody can be seen afterwards.
        followHost(guest, decoded(QStringLiteral("B:Player 2")));
        QCOMPARE(guest.word().turn(), Player::Two);
        followHost(guest, decoded(QStringLiteral("D:Select New Game on menu to start a new game")));
        QCOMPARE(over.size(), 1);
        QCOMPARE(guest.status().kind, RoundStatus::Kind::GameOver);
        QCOMPARE(guest.word().turn(), std::nullopt);
        // The last turnChanged emission carries no player, so watchers learn that the turn was
        // cleared.
        QCOMPARE(turns.last().at(0).value<std::optional<Player>>(), std::nullopt);
    }
};

// Runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestWireCodec)
#include "test_wire_codec.moc"
