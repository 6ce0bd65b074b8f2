#include "word_pool.h"

#include <bit>

namespace {
qsizetype lowBit(qsizetype i) { return i & -i; }
}

void WordPool::clear()
{
    *this = WordPool();
}

void WordPool::append(QStringView word)
{
    text_.append(word);
    starts_.push_back(text_.size());
    drawn_.push_back(false);
    const qsizetype i = wordCount();
    const qint64 w = weight(i - 1);
    // A new last node covers (i - lowBit(i), i]: its own weight plus the
    // nodes that already sum up the rest of that range.
    qint64 node = w;
    for (qsizetype k = i - 1; k > i - lowBit(i); k -= lowBit(k))
        node += tree_[k];
    tree_.push_back(node);
    length_ += w;
}

QStringView WordPool::takeAt(qint64 position)
{
    const qsizetype n = wordCount();
    qsizetype word = 0;  // words before the one that holds position
    for (qsizetype step = std::bit_floor(static_cast<size_t>(n)); step > 0; step >>= 1) {
        if (word + step <= n && tree_[word + step] <= position) {
            word += step;
            position -= tree_[word];
        }
    }
    const qint64 w = weight(word);
    for (qsizetype i = word + 1; i <= n; i += lowBit(i))
        tree_[i] -= w;
    length_ -= w;
    drawn_[word] = true;
    return QStringView(text_).sliced(starts_[word], w - 1);
}

QString WordPool::toString() const
{
    QString list;
    list.reserve(length_);
    for (qsizetype i = 0; i < wordCount(); ++i) {
        if (!drawn_[i]) {
            list += QStringView(text_).sliced(starts_[i], weight(i) - 1);
            list += u'\r';
        }
    }
    return list;
}
