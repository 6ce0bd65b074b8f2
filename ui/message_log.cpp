// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_log.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

MessageLog::MessageLog(const QString& title, QWidget* owner) : DialogWindow(title, 6000, 3000, true)
{
    setParent(owner, windowFlags());  // above its owner, and gone with it
    // A message comes while the player types into the owner: the keys stay there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* toLog = new QShortcut(QKeySequence(FocusKey), owner);
    connect(toLog, &QShortcut::activated, this, [this] {
        if (isVisible()) {
            raise();
            activateWindow();
        }
    });
    connect(this, &QObject::destroyed, toLog, &QObject::deleteLater);
    auto* icon = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side));
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setMaximumBlockCount(int(MaxLines));  // one block a message: the oldest goes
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
        unshown_ = 0;
        text_->clear();
    });
}

QString MessageLog::shown(const QString& line)
{
    QString one = line.size() > MaxShown ? line.left(MaxShown - 1) + u'\u2026' : line;
    for (QChar& c : one) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return one;
}

// A flood of lines is shown once per pass of the event loop, not line by
// line, and added to what the window shows rather than laid out anew.
void MessageLog::add(const QString& line)
{
    lines_.append(shown(line));
    if (lines_.size() > MaxLines)
        lines_.removeFirst();
    if (!isVisible())
        show();
    emit added(lines_.last());
    if (unshown_++ == 0)
        QTimer::singleShot(0, this, &MessageLog::refresh);
}

void MessageLog::refresh()
{
    const qsizetype count = std::min(std::exchange(unshown_, 0), lines_.size());
    if (count == 0)
        return;  // closed meanwhile
    text_->appendPlainText(lines_.sliced(lines_.size() - count).join(u'\n'));
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}
