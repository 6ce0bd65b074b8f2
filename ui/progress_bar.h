// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QProgressBar>

// A progress bar with single-precision Max and Value (a bar of
// 100 can stand at 33.3). It repaints only when its value changes.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    float Max() const { return max_; }
    void SetMax(float max);
    float Value() const { return value_; }
    void SetValue(float value);  // between 0 and Max

private:
    float max_ = 100;
    float value_ = 0;
};
