// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QTabBar>

// A tab strip whose tabs are numbered from 1. Click is raised whenever
// another tab becomes the selected one, by mouse, keyboard or code; the first
// tab added becomes selected without a Click, so building the strip raises
// nothing. The pages are separate frames laid over the strip.
class TabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    int SelectedIndex() const { return currentIndex() + 1; }  // 0 with no tabs
    void SetSelectedIndex(int index) { setCurrentIndex(index - 1); }
    int TabCount() const { return count(); }

signals:
    void Click();

private:
    int selected_ = -1;
};
