// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/turns.h"
#include "session/guest_round.h"
#include "session/round_status.h"

#include <QString>

// The round's values as this player reads them, in their language and its
// grammar: each count in its plural form, numbers written the language's way.
namespace RoundTexts {
QString playerName(Player player);
// A score, or a chat line, of `player`.
QString playerLine(Player player, const QString& line);
QString status(const RoundStatus& status);
QString display(DisplayKind kind, const QString& text);
QString charsLeft(qint32 n);
QString triesLeft(qint32 n);
QString wordsAttempted(qint32 n);
QString correct(qint32 n);
// `part` of `whole` words as a percentage with two decimals, halfway up.
QString percentCorrect(qint32 part, qint32 whole);
QString clockOff();
// What the host sent for a count or the clock: the number in this
// language's words, or the text as it came.
QString sent(Counter which, const SentCount& value);
QString sentClock(const SentCount& value);
}
