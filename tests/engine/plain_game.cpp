#include "plain_game.h"

#include "common/ansi_text.h"

#include <algorithm>

namespace {
constexpr QChar CR = u'\r';
bool isLetter(QChar c) { return c >= u'A' && c <= u'Z'; }
}

void PlainGame::AddWord(QStringView text)
{
    if (text.isEmpty() || text.size() >= 128)
        return;
    const QString word = ansiUpper(text);
    qsizetype first = 0, last = word.size();
    while (first < last && word[first] == u' ') ++first;
    while (last > first && word[last - 1] == u' ') --last;
    if (first == last)
        return;
    playList_ += QStringView(word).mid(first, last - first);
    playList_ += CR;
}

QString PlainGame::DrawWord()
{
    if (playList_.isEmpty())
        return {};
    const qsizetype L = playList_.size();
    qsizetype p = static_cast<qsizetype>(random() * L) + 1;
    while (p != 1 && playList_[p - 2] != CR)
        --p;
    const qsizetype f = playList_.indexOf(CR, p - 1) + 1;
    const QString word = playList_.mid(p - 1, f - p);
    playList_ = playList_.left(p - 1) + playList_.right(L - f);
    return word;
}

bool PlainGame::NextWord(qint16 minLength)
{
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
    do {
        hint = CurrentWord[static_cast<qsizetype>(random() * CurrentWord.size())];
    } while (!isLetter(hint));
    HintLetter = hint;
    GuessLetter(hint);
    return true;
}

bool PlainGame::GuessLetter(QChar letter)
{
    bool hit = false;
    for (qsizetype i = 0; i < CurrentWord.size(); ++i) {
        if (CurrentWord[i] == letter) {
            MaskedWord[i] = letter;
            --CharsLeft;
            hit = true;
        }
    }
    return hit;
}
