// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "categories/category_file.h"
#include "categories/chosen_category.h"
#include "ui/form.h"

#include <QByteArray>
#include <QList>
#include <utility>
#include <QSet>
#include <QStringList>

class CheckListBox;
class FileListBox;
class Label;
class QGroupBox;
class QLineEdit;
class QPushButton;
class FormSet;

// The New Game dialog: lists the valid category files, describes the current
// one, totals the checked ones and, on Start, keeps them as the choice.
class frmNew : public Form {
    Q_OBJECT
public:
    // Lists the shipped categories in `appPath` and the player's own in `dataPath`.
    frmNew(FormSet& forms, QString appPath, QString dataPath);

    void GetCategoryInfo();

    void listCategory_Click();
    // Index is a list row, as wide as the list may grow.
    void listCategory_ItemCheck(int Index);
    void cmdStart_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();

    QString CategoryPath;
    // The player's own category folder: its files are listed beside the
    // shipped ones, and one of the same name takes the shipped file's place;
    // so too in each language's sub-folder.
    QString OwnCategoryPath;
    qint32 SelectedCategories = 0;
    // Each declared count may reach the 32-bit limit, so their sum is wider.
    qint64 SelectedWords = 0;
    // Row i describes the file of list entry i; it grows with the folder.
    QList<CategoryInfo> CategoryTable;
    // Row i is the file of list entry i: its name as its folder holds it (the
    // entry shows it decoded, which may not spell it), its path, and the
    // language of its list, empty for English.
    struct CategoryFile {
        QByteArray name;
        QByteArray path;
        QString language;
    };
    QList<CategoryFile> CategoryFiles;
    // The categories checked when Start was pressed, in list order; none after
    // Cancel. Taken once: the next New Game starts from no choice.
    ChosenCategories takeChosen() { return std::exchange(chosen_, {}); }
    const ChosenCategories& chosen() const { return chosen_; }
    // The player's files passed over for a shipped one of the same name, as
    // they are not category files: each is named once a run, when the dialog
    // next shows, with the checker's reason.
    QSet<QByteArray> PassedOverTold;
    QStringList PassedOverUntold;

    // Controls, valid while the form is loaded.
    QGroupBox* frameCategory = nullptr;
    CheckListBox* listCategory = nullptr;
    Label* labelStats = nullptr;
    QGroupBox* frameInfo = nullptr;
    Label* labelTitle = nullptr;
    QLineEdit* textTitle = nullptr;
    Label* labelAuthor = nullptr;
    QLineEdit* textAuthor = nullptr;
    Label* labelVersion = nullptr;
    QLineEdit* textVersion = nullptr;
    Label* labelDate = nullptr;
    QLineEdit* textDate = nullptr;
    Label* labelSample = nullptr;
    QLineEdit* textSample = nullptr;
    Label* labelComment = nullptr;
    QLineEdit* textComment = nullptr;
    Label* labelNumber = nullptr;
    QLineEdit* textNumber = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdCancel = nullptr;
    FileListBox* fileCategory = nullptr;

protected:
    QWidget* build() override;
    void Form_Load() override;

private:
    void showStats();
    void tellPassedOver();

    ChosenCategories chosen_;
    const QString appPath_;
    const QString dataPath_;
};
