#include "word_pool.h"

#include "common/ansi_text.h"

#include <limits>

namespace {
constexpr qint64 MaxCharacters = std::numeric_limits<qint32>::max();
// Over all the totals without a branch, which the compiler
// turns into a few vector operations; which child it is cannot be predicted
// anyway.
template <std::size_t Fan>
int countNotPast(const std::array<qint32, Fan>& totals, qint32 position)
{
    int count = 0;
    for (std::size_t k = 0; k < Fan; ++k)
        count += totals[k] <= position;
    return count;
}

// Takes weight off the totals from child on: the mask for k >= child is a
// window into Fan zeros followed by Fan ones.
template <std::size_t Fan>
void subtractFrom(std::array<qint32, Fan>& totals, int child, qint32 weight)
{
    static constexpr auto masks = [] {
        std::array<qint32, 2 * Fan> m{};
        for (std::size_t k = Fan; k < 2 * Fan; ++k)
            m[k] = -1;
        return m;
    }();
    const qint32* mask = masks.data() + Fan - child;
    for (std::size_t k = 0; k < Fan; ++k)
        totals[k] -= weight & mask[k];
}
}

void WordPool::clear()
{
    *this = WordPool();
}

bool WordPool::append(QByteArrayView word)
{
    Q_ASSERT(word.size() >= 1 && word.size() < 128);
    const auto w = static_cast<qint32>(word.size() + 1);
    const auto n = static_cast<qsizetype>(start_.size());
    if (static_cast<qint64>(text_.size()) + n + w > MaxCharacters)
        return false;
    // A new root over the old one when the tree is full.
    while (levels_.empty() || n >> (FanBits * levels_.size()) != 0) {
        Totals root;
        root.fill(static_cast<qint32>(length_));
        levels_.push_back({root});
    }
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        std::vector<Totals>& nodes = levels_[level];
        const qsizetype node = n >> (FanBits * (level + 1));
        if (node == static_cast<qsizetype>(nodes.size()))
            nodes.push_back({});
        const qsizetype child = (n >> (FanBits * level)) & (Fan - 1);
        for (qsizetype k = child; k < Fan; ++k)
            nodes[node][k] += w;
    }
    start_.push_back(static_cast<quint32>(text_.size()));
    text_.insert(text_.end(), word.begin(), word.end());
    length_ += w;
    return true;
}

qint32 WordPool::weightOf(qsizetype word) const
{
    const Totals& leaf = levels_[0][word >> FanBits];
    const qsizetype i = word & (Fan - 1);
    return leaf[i] - (i > 0 ? leaf[i - 1] : 0);
}

QByteArrayView WordPool::draw(double r)
{
    auto position = static_cast<qint32>(r * static_cast<double>(length_));
    // Down from the root: the children wholly before position are those
    // whose running total does not pass it.
    qsizetype n = 0;
    for (std::size_t level = levels_.size(); level-- > 0;) {
        const Totals& totals = levels_[level][n];
        const int child = countNotPast(totals, position);
        position -= child > 0 ? totals[child - 1] : 0;
        n = (n << FanBits) + child;
    }
    const qint32 w = weightOf(n);
    for (std::size_t level = 0; level < levels_.size(); ++level)
        subtractFrom(levels_[level][n >> (FanBits * (level + 1))],
                     static_cast<int>(n >> (FanBits * level)) & (Fan - 1), w);
    length_ -= w;
    return QByteArrayView(text_.data() + start_[n], w - 1);
}

QString WordPool::toString() const
{
    QString list;
    list.reserve(length_);
    for (qsizetype n = 0; n < static_cast<qsizetype>(start_.size()); ++n) {
        if (const qint32 w = weightOf(n); w > 0) {
            list += decodeAnsi(QByteArrayView(text_.data() + start_[n], w - 1));
            list += u'\r';
        }
    }
    return list;
}
