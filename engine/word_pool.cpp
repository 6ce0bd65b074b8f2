// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "word_pool.h"

#include "common/ansi_text.h"

#include <bit>
#include <cstring>

namespace {
qsizetype lowBit(qsizetype i) { return i & -i; }

// The words wholly before position: those whose running total does not pass
// it. Counted over the whole block without a branch, which the compiler
// turns into a few vector operations.
template <std::size_t N>
int countNotPast(const std::array<quint16, N>& through, quint16 position)
{
    int count = 0;
    for (std::size_t k = 0; k < N; ++k)
        count += through[k] <= position;
    return count;
}

// Takes weight off the totals from word i on. The mask for k >= i is a
// window into N zeros followed by N ones, so this too is a few vector
// operations.
template <std::size_t N>
void subtractFrom(std::array<quint16, N>& through, int i, quint16 weight)
{
    static constexpr auto masks = [] {
        std::array<quint16, 2 * N> m{};
        for (std::size_t k = N; k < 2 * N; ++k)
            m[k] = 0xFFFF;
        return m;
    }();
    const quint16* mask = masks.data() + N - i;
    for (std::size_t k = 0; k < N; ++k)
        through[k] -= weight & mask[k];
}
}

void WordPool::clear()
{
    *this = WordPool();
}

void WordPool::append(QByteArrayView word)
{
    Q_ASSERT(word.size() >= 1 && word.size() < 128);
    if (used_ == BlockSize)
        addBlock();
    Block& block = blocks_.back();
    const auto w = static_cast<quint16>(word.size() + 1);
    block.start[used_] = static_cast<quint16>(text_.size() - block.text);
    block.through[used_] = static_cast<quint16>((used_ > 0 ? block.through[used_ - 1] : 0) + w);
    ++used_;
    const qsizetype end = text_.size();
    text_.resize(end + word.size());
    std::memcpy(text_.data() + end, word.data(), word.size());
    // The last block's node is the only one that covers it.
    tree_[blocks()] += w;
    length_ += w;
}

void WordPool::addBlock()
{
    Block block{text_.size()};
    block.through.fill(Unused);
    blocks_.push_back(block);
    used_ = 0;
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

QByteArrayView WordPool::draw(double r)
{
    auto position = static_cast<qint64>(r * static_cast<double>(length_));
    // Fenwick descent. Which way each step goes is a coin toss the processor
    // cannot predict, so it is written with masks instead of branches; the
    // nodes past the last block hold Beyond, so no step goes out of range.
    qsizetype b = 0;  // blocks wholly before position
    for (auto step = static_cast<qsizetype>(std::bit_floor(static_cast<size_t>(blocks()))); step > 0; step >>= 1) {
        const qint64 node = tree_[b + step];
        const qint64 ahead = -static_cast<qint64>(node <= position);
        b += step & ahead;
        position -= node & ahead;
    }
    Block& block = blocks_[b];
    const int i = countNotPast(block.through, static_cast<quint16>(position));
    const auto w = static_cast<quint16>(block.weight(i));
    subtractFrom(block.through, i, w);
    for (qsizetype node = b + 1; node <= blocks(); node += lowBit(node))
        tree_[node] -= w;
    length_ -= w;
    return QByteArrayView(text_.data() + block.text + block.start[i], w - 1);
}

QString WordPool::toString() const
{
    QString list;
    list.reserve(length_);
    for (const Block& block : blocks_) {
        const int words = &block == &blocks_.back() ? used_ : BlockSize;
        for (int i = 0; i < words; ++i) {
            if (const qint64 w = block.weight(i); w > 0) {
                list += decodeAnsi(QByteArrayView(text_.data() + block.text + block.start[i], w - 1));
                list += u'\r';
            }
        }
    }
    return list;
}
