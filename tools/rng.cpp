// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rng.h"

// The constructor applies the same multiply-add step as next(), so the first output comes from the
// seed advanced twice.
Rng::Rng(quint64 seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}

double Rng::next()
{
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    const quint32 xorshifted = quint32(((state_ >> 18u) ^ state_) >> 27u);
    const quint32 rot = quint32(state_ >> 59u);
    // The mask keeps the left shift below 32 when rot is 0.
    const quint32 out = (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    // Dividing by 2^32 keeps the result in [0, 1): the largest output, 4294967295, maps just under
    // 1.
    return out / 4294967296.0;
}
