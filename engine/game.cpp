#include "game.h"

#include "common/ansi_text.h"
#include "common/checked.h"

#include <QDateTime>
#include <algorithm>

namespace {
constexpr qsizetype MaxLine = 127;
bool isLetter(QChar c) { return c >= u'A' && c <= u'Z'; }
}

void Game::InitPlayList()
{
    random_.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    playList_.clear();
}

void Game::AddWord(QStringView text)
{
    if (text.isEmpty() || text.size() > MaxLine)
        return;
    // Upper-casing neither makes nor removes a space, so the blanks can go first.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ') ++first;
    while (last > first && text[last - 1] == u' ') --last;
    if (first == last)
        return;
    QChar word[MaxLine];
    std::transform(text.begin() + first, text.begin() + last, word,
                   [](QChar c) { return ansiUpper(c); });
    playList_.append(QStringView(word, last - first));
}

// The word that holds a uniformly chosen position of the play list string,
// carriage returns included, so longer words come up more often.
QStringView Game::DrawWord()
{
    if (playList_.length() == 0)
        return {};
    const auto p = static_cast<qint64>(random() * static_cast<double>(playList_.length()));
    return playList_.takeAt(p);
}

QString Game::MaskWord(const QString& word)
{
    QString masked(word.size(), u'*');
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (!isLetter(word[i])) {
            masked[i] = word[i];
            CharsLeft = checkedSub<qint16>(CharsLeft, 1);
        }
    }
    return masked;
}

bool Game::NextWord(qint16 minLength)
{
    // Too short a word, or one without a letter to offer as the hint, is
    // dropped for good, like any drawn word.
    QStringView drawn;
    do {
        drawn = DrawWord();
        if (drawn.isEmpty()) {
            CurrentWord.clear();
            return false;
        }
    } while (drawn.size() < minLength || std::none_of(drawn.begin(), drawn.end(), isLetter));
    CurrentWord = drawn.toString();
    WordsDrawn = checkedAdd<qint32>(WordsDrawn, 1);
    CharsLeft = checkedNarrow<qint16>(CurrentWord.size());
    MaskedWord = MaskWord(CurrentWord);
    WrongGuesses = 0;
    QChar hint;
    do {
        hint = CurrentWord[static_cast<qsizetype>(random() * CurrentWord.size())];
    } while (!isLetter(hint));
    HintLetter = hint;
    GuessLetter(hint);
    return true;
}

bool Game::GuessLetter(QChar letter)
{
    bool hit = false;
    for (qsizetype i = 0; i < CurrentWord.size(); ++i) {
        if (CurrentWord[i] == letter) {
            MaskedWord[i] = letter;
            CharsLeft = checkedSub<qint16>(CharsLeft, 1);
            hit = true;
        }
    }
    if (!hit)
        WrongGuesses = checkedAdd<qint16>(WrongGuesses, 1);
    return hit;
}
