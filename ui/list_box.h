// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QListWidget>

// A list box addressed by index: entries from 0, ListIndex the
// current entry (-1 for none). Click is raised whenever another entry becomes
// the current one, by mouse, keyboard or code; a list left without a current
// entry (emptied) raises nothing.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void AddItem(const QString& text);
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int index) const;  // "" outside the list
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int index) { setCurrentRow(index); }

signals:
    void Click();

protected:
    // Gives a new entry its look and behaviour before it joins the list.
    virtual void prepare(QListWidgetItem* /*item*/) {}
};

// A list box with a check box per entry. Selected(i) tells whether entry i is
// checked, SelCount how many are; ItemCheck(i) is raised whenever the check
// box of entry i changes, by the player (mouse or space bar) or by code.
class CheckListBox : public ListBox {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget* parent = nullptr);

    bool Selected(int index) const;  // false outside the list
    void SetSelected(int index, bool checked);
    int SelCount() const;

signals:
    void ItemCheck(int index);

protected:
    void prepare(QListWidgetItem* item) override;
};
