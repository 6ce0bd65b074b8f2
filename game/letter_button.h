// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPushButton>

// A letter button that, once used, shows whether its letter hit or missed:
// a hit gets a green tint and a tick, a miss a red tint and a strike, so the
// two differ in shape as well as colour. A screen reader hears "hit" or "miss".
class LetterButton : public QPushButton {
    Q_OBJECT
public:
    enum class Mark { None, Hit, Miss };

    LetterButton(QChar letter, QWidget* parent);

    Mark mark() const { return mark_; }
    void setMark(Mark mark);
    // Drawn as unavailable, whatever its enabled state: the other player's turn.
    bool dimmed() const { return dimmed_; }
    void setDimmed(bool dimmed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Mark mark_ = Mark::None;
    bool dimmed_ = false;
};
