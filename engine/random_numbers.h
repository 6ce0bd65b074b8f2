// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QRandomGenerator>
#include <array>

// The numbers QRandomGenerator::generateDouble() gives for the same seed, in
// the same order, but made a batch at a time: asked for one by one, each
// number costs more than the draw it feeds.
class RandomNumbers {
public:
    void seed(quint32 seed)
    {
        generator_.seed(seed);
        next_ = Batch;
    }

    // 0 <= r < 1, from the top 53 bits of the next 64.
    double next()
    {
        if (next_ == Batch) {
            generator_.fillRange(batch_.data(), Batch);
            next_ = 0;
        }
        return static_cast<double>(batch_[next_++] >> 11) * 0x1p-53;
    }

private:
    static constexpr qsizetype Batch = 256;
    QRandomGenerator generator_;
    std::array<quint64, Batch> batch_;
    qsizetype next_ = Batch;
};
