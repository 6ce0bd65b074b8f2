#include "game.h"

#include "common/ansi_text.h"
#include "common/checked.h"

#include <QDateTime>
#include <algorithm>

namespace {
constexpr QChar CR = u'\r';
bool isLetter(QChar c) { return c >= u'A' && c <= u'Z'; }
}

void Game::InitPlayList()
{
    random_.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    playList_.clear();
}

void Game::AddWord(QStringView text)
{
    if (text.isEmpty() || text.size() >= 128)
        return;
    QString word = ansiUpper(text);
    qsizetype first = 0, last = word.size();
    while (first < last && word[first] == u' ') ++first;
    while (last > first && word[last - 1] == u' ') --last;
    if (first == last)
        return;
    playList_ += QStringView(word).mid(first, last - first);
    playList_ += CR;
}

QString Game::DrawWord()
{
    if (playList_.isEmpty())
        return {};
    const qsizetype L = playList_.size();
    qsizetype p = static_cast<qsizetype>(random() * L);  // 0-based
    while (p > 0 && playList_[p - 1] != CR) --p;
    const qsizetype f = playList_.indexOf(CR, p);
    QString word = playList_.mid(p, f - p);
    playList_.remove(p, f - p + 1);
    return word;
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
    for (;;) {
        CurrentWord = DrawWord();
        if (CurrentWord.isEmpty())
            return false;
        if (CurrentWord.size() >= minLength && std::any_of(CurrentWord.begin(), CurrentWord.end(), isLetter))
            break;
    }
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
