// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A seeded random source, so every picture and sound comes out the same on
// every run and every machine.

#include <QtGlobal>

// Permuted congruential generator; std::uniform_real_distribution differs
// between library versions, so the conversion to [0, 1) is our own.
class Rng {
public:
    explicit Rng(quint64 seed);
    double next();
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    quint64 state_;
};
