#pragma once
#include <QByteArrayView>
#include <QString>
#include <array>
#include <vector>

// The words still available in a game, in the order they were added.
//
// Seen from outside it is one string: every word followed by a carriage
// return. A draw picks a character position of that string and takes out the
// word that holds it. Rebuilding the string per draw costs O(length), which a
// dictionary-sized list cannot afford. Instead the words stay where they were
// added, side by side in one buffer of Windows-1252 bytes (a cleaned word is
// single-byte text), under a tree of fan-out 32: a leaf holds the running
// total of the weights (length + 1, for the carriage return; 0 once drawn) of
// its 32 words, a node above the running total of its 32 children's. A draw
// goes down the tree counting, at each level, the totals that do not pass
// the position: 32 compares the compiler turns into a few vector operations.
// So one draw costs O(log n) with three or four such steps for any list a
// game meets, the words left keep their order, and memory stays near the
// text: about 8 bytes a word on top of it.
class WordPool {
public:
    void clear();
    // Appends a word of 1 to 127 characters without a carriage return. The
    // words ever added, carriage returns included, are held below 2^31
    // characters, as the list as one string could never be longer; a word
    // past that is not added and false returned.
    bool append(QByteArrayView word);
    // Length of the string form: the characters of every word left plus one
    // carriage return each.
    qint64 length() const { return length_; }
    // Takes out the word that holds character position floor(r × length())
    // (0 <= r < 1), carriage returns included, so every position is equally
    // likely. The list must not be empty. The view stays valid until the
    // next append() or clear().
    QByteArrayView draw(double r);
    // The string form, built on demand.
    QString toString() const;

private:
    static constexpr int FanBits = 5;
    static constexpr int Fan = 1 << FanBits;
    // Running totals of a node's children; a child not yet there holds the
    // node's total, so that it never counts as before a position.
    using Totals = std::array<qint32, Fan>;
    qint32 weightOf(qsizetype word) const;

    std::vector<char> text_;          // every word ever added, back to back
    std::vector<quint32> start_;      // where each word starts in text_
    std::vector<std::vector<Totals>> levels_;  // leaves first; the last holds the root alone
    qint64 length_ = 0;
};
