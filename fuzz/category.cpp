// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A category file as the game takes it in: tested, its header and words read
// into a game, and every word played out letter by letter.
#include "categories/category_file.h"
#include "common/ansi_text.h"
#include "engine/game.h"
#include "fuzz_input.h"

#include <QHash>
#include <algorithm>

namespace {
bool hasLetter(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return baseLetter(c) != 0; });
}

// Guesses A to Z in turn, as a player at the letter buttons might, until the
// word is won or lost; then every letter guessed, in each of its forms, and
// nothing else, shows.
void playOut(Game& game, const QString& word)
{
    const QChar hint = game.GetHintLetter().at(0);
    require(hint.unicode() >= u'A' && hint.unicode() <= u'Z' && holdsLetter(word, char(hint.unicode())));
    QString guessed = hint;
    for (char letter = 'A'; letter <= 'Z' && game.GetCharsLeft() > 0 && game.triesLeft() > 0; ++letter) {
        if (QLatin1Char(letter) == hint)
            continue;
        const qint16 left = game.GetCharsLeft();
        const auto found = std::count_if(word.begin(), word.end(), [letter](QChar c) { return baseLetter(c) == letter; });
        require(game.GuessLetter(QLatin1Char(letter)) == (found > 0) && game.GetCharsLeft() == left - found);
        guessed += QLatin1Char(letter);
    }
    require(game.GetWrongGuesses() <= Game::wrongGuessLimit);
    // A word may hold a star of its own, shown from the start like any other
    // non-letter.
    const QString masked = game.GetMaskedWord();
    require(masked.size() == word.size());
    qint16 hidden = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char letter = baseLetter(word[i]);
        const bool shows = !letter || guessed.contains(QLatin1Char(letter));
        require(masked[i] == (shows ? word[i] : u'*'));
        hidden += shows ? 0 : 1;
    }
    require(game.GetCharsLeft() == hidden);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InputDevice input(data, size);
    if (!IsCategoryFile(input.fromStart()))
        return 0;

    const CategoryInfo info = ReadCategoryHeader(input.fromStart());
    Game game;
    game.InitPlayList();
    game.seed(1);
    // What the game may draw: every line it keeps, upper-cased, as often as
    // the file holds it.
    QHash<QString, int> kept;
    ReadCategoryWords(
        input.fromStart(), [&](qint32 declared) { require(declared == DeclaredWordCount(info.WordCount)); },
        [&](QByteArrayView line) {
            game.AddWord(line);
            QString word = decodeAnsi(keptWord(line));
            if (!word.isEmpty())
                ++kept[ansiUpper(word)];
        });

    // Some inputs play with a minimum word length, as the options may set one.
    const auto minLength = qint16(size % 8);
    while (game.NextWord(minLength)) {
        const QString word = game.GetWord();
        require(word.size() >= minLength && hasLetter(word) && kept.value(word) > 0);
        --kept[word];
        playOut(game, word);
    }
    // Nothing the game could play is left behind.
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        require(it.value() == 0 || it.key().size() < minLength || !hasLetter(it.key()));
    return 0;
}
