// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress_bar.h"

#include <cmath>

namespace {
// Steps per unit of value, so that fractions still move the bar.
constexpr float Resolution = 10;

int steps(float value)
{
    return static_cast<int>(std::lround(value * Resolution));
}
}

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setTextVisible(false);
    setRange(0, steps(max_));
    setValue(0);
}

void ProgressBar::SetMax(float max)
{
    max_ = max;
    setRange(0, steps(max_));
}

void ProgressBar::SetValue(float value)
{
    if (value == value_)
        return;
    value_ = value;
    setValue(steps(value));
}
