// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "random_numbers.h"
#include "word_pool.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>

// The longest line, in bytes, that AddWord takes a word from.
constexpr qsizetype MaxWordLine = 127;

// What AddWord keeps of a line of Windows-1252 bytes, before upper-casing:
// the line without its outer spaces, or nothing when it adds no word (empty,
// only spaces, or longer than MaxWordLine).
QByteArrayView keptWord(QByteArrayView ansiText);

// The word engine: the play list, drawing words at random without
// repetition, masking, the hint letter, guesses and the per-word counters.
// It never shows anything and never fails; every outcome is a return value.
class Game {
public:
    // The wrong guess that loses a word.
    static constexpr qint16 wrongGuessLimit = 6;

    void InitPlayList();
    void AddWord(QStringView text);
    // The same for a line of Windows-1252 bytes, as category files hold them.
    void AddWord(QByteArrayView ansiText);
    bool NextWord(qint16 minLength);
    // Reveals every character whose base letter (baseLetter) is `letter`.
    bool GuessLetter(QChar letter);

    QString GetWord() const { return CurrentWord; }
    QString GetHintLetter() const { return HintLetter; }
    QString GetMaskedWord() const { return MaskedWord; }
    qint16 GetWrongGuesses() const { return WrongGuesses; }
    qint16 triesLeft() const { return wrongGuessLimit - WrongGuesses; }
    qint16 GetCharsLeft() const { return CharsLeft; }
    qint32 GetWordsDrawn() const { return WordsDrawn; }
    void ResetWordsDrawn() { WordsDrawn = 0; }

    // Every word still available, each followed by a carriage return.
    QString PlayList() const { return playList_.toString(); }
    // Fixes the random sequence, so that draws can be predicted.
    void seed(quint32 value) { random_.seed(value); }
    // Takes every random number r (0 <= r < 1) from source instead, so that a
    // test can aim a draw at one position of the play list.
    void setRandomSource(std::function<double()> source) { source_ = std::move(source); }

private:
    QByteArrayView DrawWord();
    void MaskWord();
    double random() { return source_ ? source_() : random_.next(); }

    WordPool playList_;
    QString CurrentWord;
    QString MaskedWord;
    QString HintLetter;
    qint16 CharsLeft = 0;
    qint16 WrongGuesses = 0;
    qint32 WordsDrawn = 0;
    RandomNumbers random_;
    std::function<double()> source_;
};
