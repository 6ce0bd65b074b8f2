// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "failure.h"
#include <QCoreApplication>
#include <QtGlobal>
#include <cmath>
#include <limits>

// Counters are 16- or 32-bit; leaving the range is a failure, never a wrap.
template <typename Int>
Int checkedNarrow(qint64 value)
{
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        throw Failure(FailureNumber::Overflow, QCoreApplication::translate("Failure", "Overflow"));
    return static_cast<Int>(value);
}

template <typename Int>
Int checkedAdd(Int a, qint64 b)
{
    return checkedNarrow<Int>(static_cast<qint64>(a) + b);
}

template <typename Int>
Int checkedSub(Int a, qint64 b)
{
    return checkedNarrow<Int>(static_cast<qint64>(a) - b);
}

// Rounds to the nearest whole number, halfway values to the even neighbour,
// then narrows with the range check.
template <typename Int>
Int roundHalfEven(double value)
{
    if (!(value >= static_cast<double>(std::numeric_limits<Int>::min()) - 0.5
          && value <= static_cast<double>(std::numeric_limits<Int>::max()) + 0.5))
        throw Failure(FailureNumber::Overflow, QCoreApplication::translate("Failure", "Overflow"));
    double r = std::nearbyint(value);  // default rounding mode is to nearest, ties to even
    return checkedNarrow<Int>(static_cast<qint64>(r));
}
