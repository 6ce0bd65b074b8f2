// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextCursor>

// Gives the program's controls: a plain-text label and a read-only text box that emit Change when
// code sets their text and Click on a left-button click, and a timer that fires only while enabled
// with a positive interval. The text box records where the left button went down and whether the
// pointer then moved at least the drag distance; a release counts as a click only without such a
// move and with no selection left.
Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void Label::SetCaption(const QString& caption)
{
    setText(caption);
    emit Change();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Pressing on the label and releasing off it is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A display, not a field: no caret is drawn, though the keyboard still
    // selects text to copy.
    setCursorWidth(0);
}

void TextBox::SetText(const QString& text)
{
    setPlainText(text);
    emit Change();
}

void TextBox::SetFontSize(qreal points)
{
    QFont f = font();
    f.setPointSizeF(points);
    Zoom::setFont(this, f);
}

int TextBox::SelLength() const
{
    // Counts UTF-16 units of the selected text, each line break as one.
    return static_cast<int>(textCursor().selectedText().size());
}

QString TextBox::SelText() const
{
    // The cursor marks line breaks with U+2029; the box shows plain lines.
    return textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->position().toPoint();
        dragged_ = false;
    }
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    if ((event->buttons() & Qt::LeftButton) && awayFromPress(event->position().toPoint()))
        dragged_ = true;
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !dragged_ && !awayFromPress(event->position().toPoint())
        && SelLength() == 0)
        emit Click();
}

bool TextBox::awayFromPress(QPoint at) const
{
    return (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance();
}

Timer::Timer(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, &Timer::Fired);
}

void Timer::SetInterval(int ms)
{
    interval_ = ms;
    restart();
}

void Timer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

void Timer::restart()
{
    // Stopping first makes every change start a full interval anew instead of keeping the running
    // one.
    timer_.stop();
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}
