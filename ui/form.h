// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

class Form;
class QKeyEvent;
class QMouseEvent;

// The forms of one game. The game ends when none of them is loaded any more.
class FormSet : public QObject {
    Q_OBJECT
public:
    int loadedCount() const { return loaded_; }

signals:
    void lastFormUnloaded();

private:
    friend class Form;
    void formLoaded() { ++loaded_; }
    void formUnloaded();

    int loaded_ = 0;
};

// Thrown by End(): the program stops at once, without unloading any form.
// Caught where events are dispatched and in main().
struct ProgramEnd {};
[[noreturn]] void End();

// A window of the game. The object lives for the whole run and keeps its own
// variables; its widgets exist only while it is loaded. Every public entry
// point loads the form first, so using a form that is not loaded loads it
// (running Form_Load) without showing it.
class Form : public QObject {
    Q_OBJECT
public:
    explicit Form(FormSet& forms);
    ~Form() override;

    bool IsLoaded() const { return window_ != nullptr; }
    // True while Form_Unload runs: the form is on its way out.
    bool IsUnloading() const { return unloading_; }
    void Load();
    void Unload();  // runs Form_Unload and destroys the widgets; nothing if not loaded

    // A form shown with an owner is its owner's dialog: the window manager
    // keeps it above the owner and treats the two as one, and it opens
    // centred over the owner.
    void Show(Form* owner = nullptr);       // modeless
    void ShowModal(Form* owner = nullptr);  // returns when the form is hidden or unloaded; events keep flowing
    void Hide();
    void Refresh();    // repaint now
    void SetFocus();
    bool Visible();

    // Lets the window system handle what is pending, once. Anything may run
    // meanwhile, this form's unloading included: false then, and the caller
    // stops without touching the form's controls again.
    [[nodiscard]] bool DoEvents();

    QWidget* Window();  // the top-level widget, loading the form if need be

    // Geometry of the outer window in twips, as layout code states it.
    int Left();
    int Top();
    int Width();
    int Height();
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetHeight(int twips);

    QString Caption();
    void SetCaption(const QString& caption);

protected:
    // Creates the top-level widget with every control as laid out. It runs
    // before the form counts as loaded, so it must not use the form's own
    // public members (they would load it again).
    virtual QWidget* build() = 0;
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // With key preview on, every character typed into the window reaches
    // Form_KeyPress before the focused control; the control still gets it.
    virtual void Form_KeyPress(int /*charCode*/) {}
    void SetKeyPreview(bool on);
    // With window click on, a left click anywhere in the window, on a control
    // or not, raises Form_Click; the control still gets its own click.
    virtual void Form_Click() {}
    void SetWindowClick(bool on);

    FormSet& forms() { return forms_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void placeOver(Form* owner);
    void watchApplication();
    void previewKey(QWidget* target, const QKeyEvent* key);
    void previewMouse(QWidget* target, const QMouseEvent* mouse);

    FormSet& forms_;
    QPointer<QWidget> window_;
    bool keyPreview_ = false;
    bool windowClick_ = false;
    bool pressed_ = false;  // a left button went down in the window
    bool unloading_ = false;
};
