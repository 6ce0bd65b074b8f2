// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <limits>
#include <vector>

// The words still available in a game, in the order they were added.
//
// Seen from outside it is one string: every word followed by a carriage
// return. A draw picks a character position of that string and takes out the
// word that holds it. Rebuilding the string per draw costs O(length), which a
// dictionary-sized list cannot afford. Instead the words stay where they were
// added, side by side in one buffer of Windows-1252 bytes (a cleaned word is
// single-byte text). They are grouped in blocks of 32; a Fenwick tree over
// the blocks' weights (length + 1 of every word left, for the carriage
// return) finds the block that holds a position in O(log n), and the block's
// running totals find the word with a few vector compares, without a branch
// the processor would mispredict. The words left keep their order, and the
// whole costs about 4 bytes a word on top of the text.
class WordPool {
public:
    void clear();
    // Appends a word of 1 to 127 characters without a carriage return.
    void append(QByteArrayView word);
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
    static constexpr int BlockSize = 32;
    static constexpr qint64 Beyond = std::numeric_limits<qint64>::max();
    static constexpr quint16 Unused = 0xFFFF;
    struct Block {
        qsizetype text = 0;  // where its first word starts in text_
        // Running total of the weights of the words left, through each word;
        // a drawn word weighs nothing. A slot not yet used starts at Unused
        // and loses at most the block's weights drawn before it, so it stays
        // above every position in the block and never counts as before one.
        std::array<quint16, BlockSize> through{};
        std::array<quint16, BlockSize> start{};  // each word's start, from text
        qint64 weight(int i) const { return through[i] - (i > 0 ? through[i - 1] : 0); }
    };
    qsizetype blocks() const { return static_cast<qsizetype>(blocks_.size()); }
    void addBlock();

    // Every word ever added, back to back. Grown by Qt's reallocation, which
    // moves a large buffer's pages instead of copying them.
    QByteArray text_;
    std::vector<Block> blocks_;
    int used_ = BlockSize;    // words in the last block
    // Fenwick tree, 1-based, over the block weights; its size is a power of
    // two, the nodes past the last block hold Beyond.
    std::vector<qint64> tree_{0, Beyond};
    qint64 length_ = 0;
};
