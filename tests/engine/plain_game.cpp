// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plain_game.h"

#include "common/ansi_text.h"

#include <algorithm>

namespace {
constexpr QChar CR = u'\r';
bool isLetter(QChar c) { return baseLetter(c) != 0; }
}

void PlainGame::AddWord(QStringView text)
{
    // The length limit is checked on the raw text before trimming, so 128 characters with outer
    // spaces are still dropped.
    if (text.isEmpty() || text.size() >= 128)
        return;
    const QString word = ansiUpper(text);
    qsizetype first = 0, last = word.size();
    while (first < last && word[first] == u' ') ++first;
    while (last > first && word[last - 1] == u' ') --last;
    if (first == last)
        return;
    // Each kept word is followed by a carriage return, so every word in the list, the last
    // included, ends with one.
    playList_ += QStringView(word).mid(first, last - first);
    playList_ += CR;
}

// Positions p and f count from 1, as in the description of the draw.
PlainWord plainWordAt(const QString& playList, double r)
{
    const qsizetype L = playList.size();
    // With r in [0, 1), p is a 1-based position from 1 to L. For "CAT\rHOUSE\rGO\r" (L = 13) and r
    // = 0.5, p starts at 7 and walks back to 5, stopping because playList[3] is a carriage return.
    // Then f is 10 and the word is HOUSE. A position on a carriage return belongs to the word
    // before it.
    qsizetype p = static_cast<qsizetype>(r * L) + 1;
    while (p != 1 && playList[p - 2] != CR)
        --p;
    const qsizetype f = playList.indexOf(CR, p - 1) + 1;
    return {p, f};
}

QString plainDraw(QString& playList, double r)
{
    const auto [p, f] = plainWordAt(playList, r);
    const qsizetype L = playList.size();
    const QString word = playList.mid(p - 1, f - p);
    // A new string: the first p - 1 characters and the last L - f.
    QString rebuilt(p - 1 + L - f, Qt::Uninitialized);
    std::copy(playList.cbegin(), playList.cbegin() + (p - 1), rebuilt.begin());
    std::copy(playList.cend() - (L - f), playList.cend(), rebuilt.begin() + (p - 1));
    playList = rebuilt;
    return word;
}

QString PlainGame::DrawWord()
{
    // An empty result is how NextWord learns the list has run out.
    return playList_.isEmpty() ? QString() : plainDraw(playList_, random());
}

bool PlainGame::NextWord(qint16 minLength)
{
    // Rejected words were already cut out by the draw, so they never return.
    for (;;) {
        CurrentWord = DrawWord();
        if (CurrentWord.isEmpty())
            return false;
        if (CurrentWord.size() >= minLength && std::any_of(CurrentWord.begin(), CurrentWord.end(), isLetter))
            break;
    }
    ++WordsDrawn;
    CharsLeft = CurrentWord.size();
    MaskedWord = QString(CurrentWord.size(), u'*');
    for (qsizetype i = 0; i < CurrentWord.size(); ++i) {
        if (!isLetter(CurrentWord[i])) {
            MaskedWord[i] = CurrentWord[i];
            --CharsLeft;
        }
    }
    QChar hint;
    // This ends because the check above guarantees at least one letter.
    do {
        hint = CurrentWord[static_cast<qsizetype>(random() * CurrentWord.size())];
    } while (!isLetter(hint));
    HintLetter = QLatin1Char(baseLetter(hint));
    GuessLetter(HintLetter[0]);
    return true;
}

bool PlainGame::GuessLetter(QChar letter)
{
    bool hit = false;
    for (qsizetype i = 0; i < CurrentWord.size(); ++i) {
        // The guess is compared exactly with the base letter, so a lower-case guess never hits.
        if (isLetter(CurrentWord[i]) && QLatin1Char(baseLetter(CurrentWord[i])) == letter) {
            MaskedWord[i] = CurrentWord[i];
            --CharsLeft;
            hit = true;
        }
    }
    return hit;
}
