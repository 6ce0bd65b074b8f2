// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/controls.h"
#include "ui/form.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

// A form for the tests: a label, a button, a list and an editable text, and
// form variables that record what its handlers saw.
class ProbeForm : public Form {
    Q_OBJECT
public:
    explicit ProbeForm(FormSet& forms, QString caption = QStringLiteral("Probe"))
        : Form(forms), caption_(std::move(caption)) {}

    using Form::SetKeyPreview;
    using Form::SetWindowClick;

    // The handlers raise these counters and keys; tests read them to see what each event did.
    int loads = 0;
    int unloads = 0;
    int clicks = 0;
    QString keys;
    // Optional hooks called after the matching counter is raised; an empty one is skipped.
    std::function<void()> onLoad;
    std::function<void()> onUnload;

    // These stay null until build has run.
    Label* labelProbe = nullptr;
    QPushButton* cmdProbe = nullptr;
    QListWidget* listProbe = nullptr;
    QPlainTextEdit* textProbe = nullptr;

protected:
    QWidget* build() override
    {
        // The controls are children of the returned window and are stacked top to bottom in the
        // order label, button, list, text.
        auto* window = new QWidget;
        window->setWindowTitle(caption_);
        auto* layout = new QVBoxLayout(window);
        labelProbe = new Label(window);
        labelProbe->SetCaption(QStringLiteral("as laid out"));
        cmdProbe = new QPushButton(QStringLiteral("Probe"), window);
        listProbe = new QListWidget(window);
        listProbe->addItems({QStringLiteral("apple"), QStringLiteral("kiwi"), QStringLiteral("plum")});
        textProbe = new QPlainTextEdit(window);
        for (QWidget* control : {static_cast<QWidget*>(labelProbe), static_cast<QWidget*>(cmdProbe),
                                 static_cast<QWidget*>(listProbe), static_cast<QWidget*>(textProbe)})
            layout->addWidget(control);
        return window;
    }
    void Form_Load() override
    {
        ++loads;
        if (onLoad)
            onLoad();
    }
    void Form_Unload() override
    {
        ++unloads;
        if (onUnload)
            onUnload();
    }
    // Each key press adds its character code to keys as one character, so keys holds the keys in
    // the order pressed.
    void Form_KeyPress(int charCode) override { keys += QChar(charCode); }
    void Form_Click() override { ++clicks; }

private:
    QString caption_;
};
