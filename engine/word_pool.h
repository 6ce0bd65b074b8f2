#pragma once
#include <QString>
#include <QStringView>
#include <limits>
#include <vector>

// The words still available in a game, in the order they were added.
//
// Seen from outside it is one string: every word followed by a carriage
// return. A draw picks a character position of that string and takes out the
// word that holds it. Rebuilding the string per draw costs O(length), which a
// dictionary-sized list cannot afford. Instead the words stay where they were
// added, side by side in one buffer, each with one byte for its length and a
// mark once drawn. The words are grouped in blocks of a fixed size, and a
// Fenwick tree over the blocks' weights (length + 1 of every word left, for
// the carriage return) finds the block that holds a position and takes a word
// out in O(log n); a short scan of the block finds the word. The words left
// keep their order, and the whole costs little more than the text.
class WordPool {
public:
    void clear();
    // Appends a word of 1 to 127 characters without a carriage return.
    void append(QStringView word);
    // Length of the string form: the characters of every word left plus one
    // carriage return each.
    qint64 length() const { return length_; }
    // Takes out the word that holds character position floor(r × length())
    // (0 <= r < 1), carriage returns included, so every position is equally
    // likely. The list must not be empty. The view stays valid until the
    // next append() or clear().
    QStringView draw(double r);
    // The string form, built on demand.
    QString toString() const;

private:
    static constexpr qsizetype BlockSize = 32;
    static constexpr quint8 Drawn = 0x80;
    static constexpr qint64 Beyond = std::numeric_limits<qint64>::max();
    static qsizetype charsOf(quint8 word) { return word & ~Drawn; }
    static qint64 weightOf(quint8 word) { return word & Drawn ? 0 : charsOf(word) + 1; }
    qsizetype blocks() const { return static_cast<qsizetype>(blockStart_.size()); }
    void addBlock();

    QString text_;                       // every word ever added, back to back
    std::vector<quint8> words_;          // length of each word, Drawn once drawn
    std::vector<qsizetype> blockStart_;  // where each block's first word starts in text_
    // Fenwick tree, 1-based, over the block weights; its size is a power of
    // two, the nodes past the last block hold Beyond.
    std::vector<qint64> tree_{0, Beyond};
    qint64 length_ = 0;
};
