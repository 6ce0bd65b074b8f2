#pragma once
#include <QString>
#include <QStringView>
#include <vector>

// The words still available in a game, in the order they were added.
//
// Seen from outside it is one string: every word followed by a carriage
// return. A draw picks a character position of that string and takes out the
// word that holds it. Rebuilding the string per draw costs O(length), which a
// dictionary-sized list cannot afford, so the words are kept once, side by
// side in one buffer, and a Fenwick tree over the weights (length + 1, the
// carriage return included; 0 once drawn) turns a position into its word and
// takes the word out in O(log n), leaving the others in their order.
class WordPool {
public:
    void clear();
    // Appends a word: 1 to 127 characters, no carriage return.
    void append(QStringView word);
    // Length of the string form: the characters of every word left plus one
    // carriage return each.
    qint64 length() const { return length_; }
    // Takes out the word that holds position (0-based, below length()). The
    // view stays valid until the next append() or clear().
    QStringView takeAt(qint64 position);
    // The string form, built on demand.
    QString toString() const;

private:
    qsizetype wordCount() const { return static_cast<qsizetype>(starts_.size()) - 1; }
    qint64 weight(qsizetype word) const { return starts_[word + 1] - starts_[word] + 1; }

    QString text_;                       // every word ever added, back to back
    std::vector<qsizetype> starts_{0};   // word i is text_[starts_[i], starts_[i + 1])
    std::vector<qint64> tree_{0};        // Fenwick tree, 1-based, over the weights
    std::vector<bool> drawn_;
    qint64 length_ = 0;
};
