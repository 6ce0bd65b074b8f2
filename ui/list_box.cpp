// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "list_box.h"

// The row test matters because clearing the list reports a current row of -1. Without it, emptying
// the list would raise Click with no entry to go with it.
ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit Click();
    });
}

void ListBox::AddItem(const QString& text)
{
    auto* entry = new QListWidgetItem(text);
    // prepare runs while the entry is still outside the list. A CheckListBox entry therefore joins
    // already checkable and unchecked, and its dataChanged handler raises no ItemCheck for the new
    // entry.
    prepare(entry);
    addItem(entry);
}

QString ListBox::List(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

CheckListBox::CheckListBox(QWidget* parent) : ListBox(parent)
{
    // An entry's data changes for many reasons; only its check state counts.
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                if (!roles.contains(Qt::CheckStateRole))
                    return;
                // One change may cover several rows, first to last. Each row in that range gets
                // its own ItemCheck.
                for (int row = first.row(); row <= last.row(); ++row)
                    emit ItemCheck(row);
            });
}

void CheckListBox::prepare(QListWidgetItem* item)
{
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Setting the check state is what gives the entry its check box; the user-checkable flag alone
    // lets the player toggle it.
    item->setCheckState(Qt::Unchecked);
}

bool CheckListBox::Selected(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry && entry->checkState() == Qt::Checked;
}

void CheckListBox::SetSelected(int index, bool checked)
{
    if (QListWidgetItem* entry = item(index))
        entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int CheckListBox::SelCount() const
{
    int checked = 0;
    // Counts checked entries one by one, so five entries with two checked give 2.
    for (int i = 0; i < count(); ++i)
        checked += Selected(i) ? 1 : 0;
    return checked;
}
