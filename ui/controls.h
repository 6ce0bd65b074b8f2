// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/zoom.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

// A label (also used for pictures) that raises Change whenever code sets its
// caption and Click when it is clicked. Texts are always plain, never rich.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

signals:
    void Change();
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A read-only multi-line text box, without a caret but with text to select by
// mouse or keyboard: Change whenever code sets the text, Click when the player
// presses and releases the left button on it without dragging and without
// leaving a selection (selecting text is not a click).
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return toPlainText(); }
    void SetText(const QString& text);
    // In points at 100% zoom, whatever the zoom shows.
    qreal FontSize() const { return Zoom::points(this); }
    void SetFontSize(qreal points);
    int SelLength() const;
    QString SelText() const;

signals:
    void Change();
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool awayFromPress(QPoint at) const;

    QPoint pressedAt_;
    bool dragged_ = false;
};

// A timer with Interval and Enabled: it fires every Interval
// milliseconds while enabled; an interval of 0 never fires. Setting either
// property starts the interval anew.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

signals:
    void Fired();

private:
    void restart();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};
