// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QRandomGenerator>
#include <QString>
#include <functional>

// The word engine written the plain way: the play list is one string and a
// draw walks back to the start of the word at the chosen position and cuts
// it out. Slow, but plainly right; the real engine must draw the same words
// from the same random numbers.
// The word that holds position floor(r × length) + 1 of a play list string:
// it starts at p and its carriage return is at f, both counted from 1.
struct PlainWord {
    qsizetype p;
    qsizetype f;
};
PlainWord plainWordAt(const QString& playList, double r);

// The draw: takes that word out, rebuilding the play list as a new string,
// and returns it. The list must not be empty.
QString plainDraw(QString& playList, double r);

class PlainGame {
public:
    void AddWord(QStringView text);
    bool NextWord(qint16 minLength);

    QString GetWord() const { return CurrentWord; }
    QString GetHintLetter() const { return HintLetter; }
    QString GetMaskedWord() const { return MaskedWord; }
    qint16 GetCharsLeft() const { return CharsLeft; }
    qint32 GetWordsDrawn() const { return WordsDrawn; }
    QString PlayList() const { return playList_; }
    void seed(quint32 seed) { random_.seed(seed); }
    void setRandomSource(std::function<double()> source) { source_ = std::move(source); }

private:
    QString DrawWord();
    bool GuessLetter(QChar letter);
    double random() { return source_ ? source_() : random_.generateDouble(); }

    QString playList_;
    QString CurrentWord;
    QString MaskedWord;
    QString HintLetter;
    qint16 CharsLeft = 0;
    qint32 WordsDrawn = 0;
    QRandomGenerator random_;
    std::function<double()> source_;
};
