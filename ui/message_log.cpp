// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_log.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

MessageLog::MessageLog(const QString& title, QWidget* owner) : DialogWindow(title, 6000, 3000, true)
{
    setParent(owner, windowFlags());  // above its owner, and gone with it
    auto* icon = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side));
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setAccessibleName(title);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    setCancelButton(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    connect(this, &QDialog::finished, this, [this] {
        lines_.clear();
        text_->clear();
    });
}

// A flood of lines is shown once per pass of the event loop, not line by line.
void MessageLog::add(const QString& line)
{
    lines_.append(line);
    if (lines_.size() > MaxLines)
        lines_.removeFirst();
    if (!isVisible())
        show();
    emit added(line);
    if (!std::exchange(refreshing_, true))
        QTimer::singleShot(0, this, &MessageLog::refresh);
}

void MessageLog::refresh()
{
    refreshing_ = false;
    text_->setPlainText(lines_.join(u'\n'));
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}
