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
    Q_ASSERT(word.size() >= 1 && word.size() < Drawn);
    if (static_cast<qsizetype>(words_.size()) % BlockSize == 0)
        addBlock();
    text_.append(word);
    words_.push_back(static_cast<quint8>(word.size()));
    // The last block's node is the only one that covers it.
    tree_[blocks()] += word.size() + 1;
    length_ += word.size() + 1;
}

void WordPool::addBlock()
{
    blockStart_.push_back(text_.size());
    const qsizetype i = blocks();
    if (i == static_cast<qsizetype>(tree_.size()))
        tree_.resize(2 * tree_.size(), Beyond);
    // The new node covers (i - lowBit(i), i]: the nodes that already sum up
    // the rest of that range, as its own block is still empty.
    qint64 node = 0;
    for (qsizetype k = i - 1; k > i - lowBit(i); k -= lowBit(k))
        node += tree_[k];
    tree_[i] = node;
}

QStringView WordPool::draw(double r)
{
    auto position = static_cast<qint64>(r * static_cast<double>(length_));
    // Fenwick descent. Which way each step goes is a coin toss the processor
    // cannot predict, so it is written with masks instead of branches; the
    // nodes past the last block hold Beyond, so no step goes out of range.
    qsizetype block = 0;  // blocks wholly before position
    for (auto step = static_cast<qsizetype>(std::bit_floor(static_cast<size_t>(blocks()))); step > 0; step >>= 1) {
        const qint64 node = tree_[block + step];
        const qint64 ahead = -static_cast<qint64>(node <= position);
        block += step & ahead;
        position -= node & ahead;
    }
    qsizetype start = blockStart_[block];
    qsizetype i = block * BlockSize;
    for (; position >= weightOf(words_[i]); ++i) {
        position -= weightOf(words_[i]);
        start += charsOf(words_[i]);
    }
    const qint64 w = weightOf(words_[i]);
    words_[i] |= Drawn;
    for (qsizetype node = block + 1; node <= blocks(); node += lowBit(node))
        tree_[node] -= w;
    length_ -= w;
    return QStringView(text_).sliced(start, w - 1);
}

QString WordPool::toString() const
{
    QString list;
    list.reserve(length_);
    qsizetype start = 0;
    for (const quint8 word : words_) {
        if (weightOf(word) > 0) {
            list += QStringView(text_).sliced(start, charsOf(word));
            list += u'\r';
        }
        start += charsOf(word);
    }
    return list;
}
