// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_new.h"

#include "categories/category_check.h"
#include "categories/category_folders.h"
#include "common/checked.h"
#include "common/file_name.h"
#include "ui/after_show.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/dialog_window.h"
#include "ui/file_list_box.h"
#include "ui/list_box.h"
#include "ui/services.h"
#include "ui/zoom.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace {
QString noSelection()
{
    return frmNew::tr("Select the categories with which you want to play");
}

// One field of the Category Info frame: its label over its read-only box.
QLineEdit* infoField(QWidget* frame, Label*& label, const QString& caption, int labelTop)
{
    label = new Label(frame);
    Zoom::place(label, 120, labelTop, 3855, 240);
    label->SetCaption(caption);
    setColours(label, QColor(0x00, 0x00, 0x80));
    auto* box = new QLineEdit(frame);
    Zoom::place(box, 120, labelTop + 240, 3855, 405);
    box->setReadOnly(true);
    label->setBuddy(box);  // the box is spoken by its label's name
    setColours(box, QColor(Qt::magenta), QColor(Qt::black));
    return box;
}

// A long text shows from its start, as a box that was never scrolled.
void showField(QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

// Lists of two languages may share a name: those not in the player's
// language say which they are in.
QString entryName(const QString& fileName, const QString& language, const QString& playersLanguage)
{
    if (language == playersLanguage)
        return fileName;
    //: A list not in the player's language: %1 is its file name, %2 its language's code, as "de" or "en".
    return frmNew::tr("%1 (%2)").arg(fileName, language.isEmpty() ? QStringLiteral("en") : language);
}

QPushButton* button(const QString& caption, QWidget* window, int left)
{
    auto* b = new QPushButton(caption, window);
    Zoom::place(b, left, 5400, 1215, 495);
    return b;
}
}

frmNew::frmNew(FormSet& forms, QString appPath, QString dataPath)
    : Form(forms), appPath_(std::move(appPath)), dataPath_(std::move(dataPath))
{
}

QWidget* frmNew::build()
{
    auto* window = new DialogWindow(tr("New Game"), 8295, 6000, true);

    frameCategory = new QGroupBox(tr("Select Categories"), window);
    Zoom::place(frameCategory, 120, 0, 4095, 5295);
    listCategory = new CheckListBox(frameCategory);
    listCategory->setAccessibleName(frameCategory->title());
    Zoom::place(listCategory, 120, 240, 3855, 4560);
    labelStats = new Label(frameCategory);
    Zoom::place(labelStats, 0, 4920, 4095, 375);
    labelStats->setAlignment(Qt::AlignCenter);
    setColours(labelStats, QColor(Qt::red), QColor(Qt::black));
    labelStats->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    labelStats->setLineWidth(1);
    labelStats->SetCaption(noSelection());

    frameInfo = new QGroupBox(tr("Category Info"), window);
    Zoom::place(frameInfo, 4200, 0, 4095, 5295);
    textTitle = infoField(frameInfo, labelTitle, tr("Title"), 240);
    textAuthor = infoField(frameInfo, labelAuthor, tr("Author"), 960);
    textVersion = infoField(frameInfo, labelVersion, tr("Version number"), 1680);
    textDate = infoField(frameInfo, labelDate, tr("Date of creation"), 2400);
    textSample = infoField(frameInfo, labelSample, tr("Sample word"), 3120);
    textComment = infoField(frameInfo, labelComment, tr("Comment"), 3840);
    textNumber = infoField(frameInfo, labelNumber, tr("Number of Words in Category"), 4560);

    cmdStart = button(tr("Start"), window, 2010);
    cmdEdit = button(tr("Edit"), window, 3540);
    cmdCancel = button(tr("Cancel"), window, 5070);
    cmdStart->setDefault(true);
    window->setCancelButton(cmdCancel);
    fileCategory = new FileListBox(window);
    Zoom::place(fileCategory, 480, 5400, 1215, 480);
    fileCategory->hide();

    connect(listCategory, &CheckListBox::Click, this, &frmNew::listCategory_Click);
    connect(listCategory, &CheckListBox::ItemCheck, this, &frmNew::listCategory_ItemCheck);
    connect(cmdStart, &QPushButton::clicked, this, &frmNew::cmdStart_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmNew::cmdEdit_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmNew::cmdCancel_Click);
    // The dialog is loaded, and its files listed, while the splash is up; the
    // player hears of a file passed over once the dialog is in front of them.
    callAfterEachShow(window, [this] { tellPassedOver(); });
    return window;
}

void frmNew::Form_Load()
{
    CategoryPath = appPath_ + QStringLiteral("/Categories/");
    OwnCategoryPath = dataPath_ + QStringLiteral("/Categories/");
    // Made at once, so the player finds where their own files go.
    QDir().mkpath(OwnCategoryPath);
    // A file of the player's takes a shipped one's place only if the game can
    // play it; else the shipped file stays, and the player hears why theirs
    // was passed over.
    const auto replaces = [&](const QByteArray& own) {
        const std::optional<CategoryFault> fault = CategoryFileFault(OpenablePath(own).path());
        if (fault && !PassedOverTold.contains(own)) {
            PassedOverTold.insert(own);
            //: %1 is the path of the player's file, %2 the reason it was passed over.
            PassedOverUntold << tr("%1 is not a category file, so the game's own file of that name is listed "
                                   "instead.\n%2")
                                    .arg(QFile::decodeName(own), CategoryFaultReason(*fault));
        }
        return !fault;
    };
    listCategory->Clear();
    CategoryFiles.clear();
    SelectedCategories = 0;
    SelectedWords = 0;
    const QList<CategoryFolders> languages = categoryFolders(CategoryPath, OwnCategoryPath, QLocale::system().uiLanguages());
    fileCategory->Clear();
    for (const CategoryFolders& language : languages) {
        const int listed = fileCategory->ListCount();
        fileCategory->AddPaths({language.shipped, language.own}, replaces);
        for (int i = listed; i < fileCategory->ListCount(); ++i) {
            const CategoryFile file{fileCategory->NativeName(i), fileCategory->NativePath(i), language.language};
            if (!IsCategoryFile(OpenablePath(file.path).path()))
                continue;
            listCategory->AddItem(entryName(fileCategory->List(i), language.language, languages.first().language));
            CategoryFiles.append(file);
        }
    }
    // No folder, no file, or no file that is a category: nothing to play.
    if (listCategory->ListCount() == 0) {
        MsgBox(tr("No category files available, exiting"), MsgBoxStyle::OkOnly, tr("Hangman Error"));
        End();
    }
    GetCategoryInfo();
    // Making the first entry current raises Click, which describes it.
    listCategory->SetListIndex(0);
}

void frmNew::tellPassedOver()
{
    if (PassedOverUntold.isEmpty() || !IsLoaded() || !Window()->isVisible())
        return;
    const QString told = PassedOverUntold.join(QStringLiteral("\n\n"));
    PassedOverUntold.clear();
    MsgBox(told, MsgBoxStyle::Exclamation, tr("New Game"));
}

void frmNew::GetCategoryInfo()
{
    CategoryTable.clear();
    for (int i = 0; i < listCategory->ListCount(); ++i)
        CategoryTable.append(ReadCategoryHeader(OpenablePath(CategoryFiles[i].path).path()));
}

void frmNew::listCategory_Click()
{
    const int i = listCategory->ListIndex();
    if (i < 0 || i >= CategoryTable.size())
        return;
    const CategoryInfo& info = CategoryTable[i];
    showField(textTitle, info.Title);
    showField(textAuthor, info.Author);
    showField(textVersion, info.Version);
    showField(textDate, info.Date);
    showField(textSample, info.Sample);
    showField(textComment, info.Comment);
    showField(textNumber, info.WordCount);
}

void frmNew::listCategory_ItemCheck(int Index)
{
    // The same whole number the loader takes as the file's declared count.
    const qint32 words = DeclaredWordCount(CategoryTable[Index].WordCount);
    if (listCategory->Selected(Index)) {
        SelectedCategories = checkedAdd<qint32>(SelectedCategories, 1);
        SelectedWords += words;
    } else {
        SelectedCategories = checkedSub<qint32>(SelectedCategories, 1);
        SelectedWords -= words;
    }
    showStats();
}

void frmNew::showStats()
{
    if (SelectedCategories > 0)
        //: %n is the number of categories checked, %1 the words they declare in all.
        labelStats->SetCaption(tr("%n Categories selected, %1 words", nullptr, SelectedCategories).arg(SelectedWords));
    else
        labelStats->SetCaption(noSelection());
}

void frmNew::cmdStart_Click()
{
    if (SelectedCategories == 0) {
        MsgBox(tr("Select at least one category!"), MsgBoxStyle::Exclamation, tr("Select Category"));
        return;
    }
    chosen_.clear();
    for (int i = 0; i < listCategory->ListCount(); ++i) {
        if (listCategory->Selected(i))
            chosen_.append({listCategory->List(i), CategoryFiles[i].path});
    }
    Unload();
}

void frmNew::cmdEdit_Click()
{
    const int i = listCategory->ListIndex();
    if (i < 0)
        return;
    // Installed, the shipped files are read-only: the player edits a copy in
    // their own folder, which takes the shipped file's place from now on. A
    // copy that cannot be made leaves the shipped file to be read.
    CategoryFile& file = CategoryFiles[i];
    const QString folder = OwnCategoryPath + (file.language.isEmpty() ? QString() : file.language + u'/');
    const QByteArray copy = QFile::encodeName(folder) + file.name;
    if (file.path != copy && QDir().mkpath(folder) && CopyToNewFile(file.path, copy))
        file.path = copy;
    OpenFile(file.path, tr("New Game"));
}

void frmNew::cmdCancel_Click()
{
    chosen_.clear();
    Unload();
}
