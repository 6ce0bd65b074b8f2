// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "common/ansi_text.h"
#include "common/checked.h"

#include <QDateTime>
#include <algorithm>

void Game::InitPlayList()
{
    random_.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    playList_.clear();
}

// The play list holds single-byte text, as the words come from category
// files and the wire; a character the code page lacks becomes '?'.
void Game::AddWord(QStringView text)
{
    if (text.isEmpty() || text.size() > MaxWordLine)
        return;
    char bytes[MaxWordLine];
    encodeAnsi(text, bytes);
    AddWord(QByteArrayView(bytes, text.size()));
}

QByteArrayView keptWord(QByteArrayView ansiText)
{
    if (ansiText.isEmpty() || ansiText.size() > MaxWordLine)
        return {};
    qsizetype first = 0, last = ansiText.size();
    while (first < last && ansiText[first] == ' ') ++first;
    while (last > first && ansiText[last - 1] == ' ') --last;
    return ansiText.sliced(first, last - first);
}

void Game::AddWord(QByteArrayView ansiText)
{
    // Upper-casing neither makes nor removes a space, so the blanks can go first.
    const QByteArrayView kept = keptWord(ansiText);
    if (kept.isEmpty())
        return;
    char word[MaxWordLine];
    std::transform(kept.begin(), kept.end(), word, [](char c) { return ansiUpper(c); });
    playList_.append(QByteArrayView(word, kept.size()));
}

QByteArrayView Game::DrawWord()
{
    return playList_.length() == 0 ? QByteArrayView() : playList_.draw(random());
}

// Every character without a base letter is shown from the start and not
// counted as hidden.
void Game::MaskWord()
{
    MaskedWord.fill(u'*', CurrentWord.size());
    QChar* mask = MaskedWord.data();
    for (const QChar c : std::as_const(CurrentWord)) {
        if (!baseLetter(c)) {
            *mask = c;
            CharsLeft = checkedSub<qint16>(CharsLeft, 1);
        }
        ++mask;
    }
}

bool Game::NextWord(qint16 minLength)
{
    // Too short a word, or one without a letter to offer as the hint, is
    // dropped for good, like any drawn word.
    QByteArrayView drawn;
    do {
        drawn = DrawWord();
        if (drawn.isEmpty()) {
            CurrentWord.clear();
            return false;
        }
    } while (drawn.size() < minLength || std::none_of(drawn.begin(), drawn.end(), [](char c) { return baseLetter(c); }));
    // The strings keep their buffers from word to word (resize and fill
    // reuse them): a dictionary-sized game plays millions of words.
    CurrentWord.resize(drawn.size());
    decodeAnsi(drawn, CurrentWord.data());
    WordsDrawn = checkedAdd<qint32>(WordsDrawn, 1);
    CharsLeft = checkedNarrow<qint16>(CurrentWord.size());
    MaskWord();
    WrongGuesses = 0;
    // An accented letter drawn gives its base letter, which reveals all its forms.
    char hint;
    do {
        hint = baseLetter(CurrentWord.at(static_cast<qsizetype>(random() * CurrentWord.size())));
    } while (!hint);
    HintLetter.fill(QLatin1Char(hint), 1);
    GuessLetter(QLatin1Char(hint));
    return true;
}

// A letter A to Z reveals each of its forms as written.
bool Game::GuessLetter(QChar letter)
{
    bool hit = false;
    QChar* mask = MaskedWord.data();
    for (const QChar c : std::as_const(CurrentWord)) {
        const char base = baseLetter(c);
        if (base && letter == QLatin1Char(base)) {
            *mask = c;
            CharsLeft = checkedSub<qint16>(CharsLeft, 1);
            hit = true;
        }
        ++mask;
    }
    if (!hit)
        WrongGuesses = checkedAdd<qint16>(WrongGuesses, 1);
    return hit;
}
